// The WAV decoder on arbitrary bytes: it must return a clip or an error, never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = engine::DecodeWav({data, size});
    // Never more samples than the bytes could hold.
    if (decoded && decoded->samples.size() > size) __builtin_trap();
    return 0;
}
