#pragma once
// 16-bit PCM mono WAV: quantising a signal, encoding it and reading it back for analysis.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace synth {

struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// Rounds to the nearest step and saturates (the recipes stay below full scale, so nothing saturates).
Pcm Quantise(const Signal& signal);
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);
// Accepts only what EncodeWav makes (RIFF/WAVE, PCM, mono, 16-bit), skipping unknown chunks. Sizes are
// checked against the bytes actually present, so a damaged file gives nullopt, never a bad read.
std::optional<Pcm> DecodeWav(const std::vector<std::uint8_t>& bytes);

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace synth
