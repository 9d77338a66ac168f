#pragma once
// Levels in decibels as the audio mixer speaks them: 0 dB is a gain of 1 and kSilenceDecibels (-80 dB)
// or below is silence, so a slider's minimum mutes instead of leaving a faint -80 dB signal.

namespace engine {

inline constexpr float kSilenceDecibels = -80.f;
inline constexpr float kMaxDecibels = 20.f;

// Gain factor of a level: 10^(dB/20), exactly 0 at or below kSilenceDecibels (and for NaN), levels
// above kMaxDecibels count as kMaxDecibels.
float DecibelsToLinear(float decibels);

// Level of a gain factor: 20·log10(gain), never below kSilenceDecibels (so 0, negative and NaN gains
// read as silence) nor above kMaxDecibels.
float LinearToDecibels(float gain);

}  // namespace engine
