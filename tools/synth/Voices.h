#pragma once
// Reusable pieces of the one-shot recipes: tones with a percussive envelope, FM bells, filtered noise
// bursts and a small formant voice for the characters' calls. All at the effects' rate.

#include <cstdint>

#include "Dsp.h"

namespace synth {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;

// A wave at `pitch`, rising over `attack` and decaying with time constant `decay`, gently low-passed.
Signal Tone(double seconds, Wave wave, const Curve& pitch, double attack, double decay);
// An FM bell: carrier `hz`, modulator at `ratio` × hz, brightness falling from `index` as it rings.
Signal Bell(double seconds, double hz, double ratio, double index, double decay);
// White noise through a biquad, with a percussive envelope. `seed` keeps each burst its own.
Signal NoiseBurst(double seconds, std::uint64_t seed, FilterType type, const Curve& cutoff, double q,
                  double attack, double decay);

// A buzz through three parallel formant band-passes: vowels and animal calls. Formant curves in Hz.
struct Formants {
    Curve f1, f2, f3;
    double g1 = 1.0, g2 = 0.6, g3 = 0.25;
    double q = 5.0;
};
Signal Voice(double seconds, const Curve& pitch, const Formants& formants, Wave source = Wave::Saw,
             double pulseWidth = 0.5);
Formants Vowel(double f1, double f2, double f3);

}  // namespace synth
