#pragma once
// Decoding of RIFF/WAVE files into 16-bit PCM: 8- and 16-bit integer PCM and 32-bit float, mono or
// stereo, plain or WAVE_FORMAT_EXTENSIBLE headers. The input is untrusted: no size or count stored in the
// file is believed beyond the bytes actually present, and a malformed file gives an error, never a crash.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Decoded audio, owned by value. Samples are interleaved (left, right for stereo).
struct PcmAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t Frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// The decoded audio, or one line saying what is wrong with the bytes.
Result<PcmAudio> DecodeWav(std::span<const std::uint8_t> bytes);

// What DecodeWav would give, without converting a sample: the same checks and errors, the rate and
// channel count (in a PcmAudio without samples) and the number of frames.
struct WavInfo {
    PcmAudio format;  // no samples
    std::int64_t frames = 0;
};
Result<WavInfo> InspectWav(std::span<const std::uint8_t> bytes);

}  // namespace engine
