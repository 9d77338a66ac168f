// Ability and power sounds: movement and magic, more "whoosh" and "zap" than the world's hits.

#include <cmath>
#include <numbers>

#include "Recipes.h"
#include "Voices.h"

namespace synth {

Signal BoostWhoosh() {
    const double len = 0.3;
    Signal s = NoiseBurst(len, 91, FilterType::BandPass, Glide(500.0, 4000.0, len), 1.6, 0.001, 1.0);
    Shape(s, Path({{0.0, 0.0}, {0.08, 1.0}, {0.22, 0.6}, {len, 0.0}}));
    Signal rise = Oscillator(kEffectRate, len, Wave::Triangle, Glide(300.0, 950.0, 0.2));
    Filter(rise, FilterType::LowPass, 3000.0);
    Shape(rise, Path({{0.0, 0.0}, {0.05, 0.5}, {0.2, 0.3}, {len, 0.0}}));
    Mix(s, rise, 0.5);
    return FinishEffect(s);
}

Signal BombWhistle() {
    const double len = 0.38;
    // The egg-bomb falling away with a whistle, and a little "plop" as it leaves.
    Signal s = Tone(0.06, Wave::Sine, Glide(300.0, 700.0, 0.05), 0.001, 0.02);
    Signal whistle =
        Oscillator(kEffectRate, 0.32, Wave::Sine, Vibrato(Glide(1900.0, 650.0, 0.32), 9.0, 0.01));
    Shape(whistle, Path({{0.0, 0.0}, {0.04, 0.8}, {0.25, 0.7}, {0.32, 0.0}}));
    Mix(s, whistle, 0.8, 0.05);
    Resize(s, len);
    return FinishEffect(s, -4.5);
}

Signal SplitPews() {
    const double len = 0.3;
    Signal s = Silence(kEffectRate, len);
    // Three "pew"s, each starting higher: one character becoming three.
    const double start[3] = {1100.0, 1350.0, 1650.0};
    for (int i = 0; i < 3; ++i) {
        Signal pew = Oscillator(kEffectRate, 0.09, Wave::Square, Glide(start[i], start[i] * 0.35, 0.08));
        Filter(pew, FilterType::LowPass, 4000.0);
        Percussive(pew, 0.001, 0.035);
        Fade(pew, 0.0, 0.008);
        Mix(s, pew, 0.8, 0.07 * i);
    }
    Resize(s, len);
    return FinishEffect(s, -4.0);
}

Signal PuffBoom() {
    const double len = 0.39;
    // A round, airy "bwoom" with a sizzle of sparkles, softer and brighter than a tank going off.
    Signal s = Tone(len, Wave::Sine, Glide(220.0, 55.0, 0.2), 0.004, 0.11);
    Mix(s, NoiseBurst(len, 92, FilterType::LowPass, Glide(2500.0, 400.0, 0.2), 0.9, 0.008, 0.08), 0.8);
    Mix(s, NoiseBurst(len, 93, FilterType::HighPass, Constant(6000.0), 0.7, 0.03, 0.09), 0.2);
    Rng rng(94);
    for (int i = 0; i < 6; ++i) {
        const double at = 0.04 + 0.25 * rng.Uniform();
        Mix(s, Bell(0.08, rng.Range(2500.0, 4500.0), 2.0, 0.8, 0.02), 0.12, at);
    }
    Resize(s, len);
    return FinishEffect(s);
}

Signal LaserZap() {
    const double len = 0.32;
    // A rising zap with a fast flutter: the aiming line switching on.
    Signal s = Oscillator(kEffectRate, len, Wave::Saw, Vibrato(Glide(380.0, 2300.0, 0.22), 32.0, 0.03));
    Filter(s, FilterType::LowPass, Glide(2000.0, 6000.0, 0.2), 1.2);
    ApplyAdsr(s, {0.005, 0.1, 0.6, 0.08}, len - 0.08);
    Mix(s, Bell(len, 2300.0, 1.5, 0.8, 0.08), 0.2, 0.2);
    Resize(s, len);
    return FinishEffect(s);
}

Signal GrowBoing() {
    const double len = 0.38;
    // A spring boing bending upwards, its wobble settling as the character swells.
    const Curve rise = Glide(140.0, 420.0, 0.3);
    const Curve pitch = [rise](double t) {
        return rise(t) * (1.0 + 0.12 * std::exp(-t / 0.12) * std::sin(2.0 * std::numbers::pi * 13.0 * t));
    };
    Signal s = Oscillator(kEffectRate, len, Wave::Triangle, pitch);
    Mix(s, Oscillator(kEffectRate, len, Wave::Sine, [&pitch](double t) { return 0.5 * pitch(t); }), 0.6);
    Filter(s, FilterType::LowPass, 3000.0);
    ApplyAdsr(s, {0.005, 0.15, 0.7, 0.08}, len - 0.08);
    return FinishEffect(s, -4.5);
}

Signal FloatShimmer() {
    const double len = 0.39;
    // Weightless: soft bells drifting down a whole-tone scale over a slow, wavering glide.
    Signal s = Oscillator(kEffectRate, len, Wave::Sine, Vibrato(Glide(900.0, 620.0, len), 4.0, 0.03));
    Shape(s, Path({{0.0, 0.0}, {0.06, 0.5}, {0.3, 0.4}, {len, 0.0}}));
    const double hz[5] = {2093.0, 1864.7, 1661.2, 1480.0, 1318.5};  // C7 Bb6 Ab6 F#6 E6
    for (int i = 0; i < 5; ++i) Mix(s, Bell(len - 0.06 * i, hz[i], 2.0, 0.7, 0.07), 0.35, 0.06 * i);
    Resize(s, len);
    return FinishEffect(s, -4.5);
}

}  // namespace synth
