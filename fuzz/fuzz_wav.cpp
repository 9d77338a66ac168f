// The WAV decoder on arbitrary bytes: it must return a clip or an error, never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = engine::DecodeWav({data, size});
    if (auto* pcm = std::get_if<engine::PcmAudio>(&decoded)) {
        // Never more samples than the bytes could hold.
        if (pcm->samples.size() > size) __builtin_trap();
    }
    return 0;
}
