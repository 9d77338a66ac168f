// World effects: the slingshot, impacts and breaks by material, water, explosions, pickups. Materials
// are told apart by their spectra: glass rings high and long, wood knocks in the mids, stone thuds low.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "Recipes.h"
#include "Voices.h"

namespace synth {

namespace {

// A struck bar or plate: a few decaying partials at fixed ratios to `hz`.
Signal Modes(double seconds, double hz, std::initializer_list<std::pair<double, double>> ratioDecay,
             double attack = 0.0005) {
    Signal s = Silence(kEffectRate, seconds);
    double gain = 1.0;
    for (const auto& [ratio, decay] : ratioDecay) {
        Mix(s, Tone(seconds, Wave::Sine, Constant(hz * ratio), attack, decay), gain);
        gain *= 0.6;
    }
    return s;
}

Signal GlassTink(double hz, double seconds, double decay) {
    // Inharmonic FM ratios are what make a ring sound like glass rather than a bell.
    Signal s = Bell(seconds, hz, 2.756, 0.7, decay);
    Mix(s, Tone(seconds, Wave::Sine, Constant(hz * 1.51), 0.0005, decay * 0.6), 0.4);
    return s;
}

Signal WoodKnock(double hz, double seconds) {
    Signal s = Modes(seconds, hz, {{1.0, 0.028}, {2.57, 0.014}, {4.1, 0.008}});
    Mix(s,
        NoiseBurst(seconds, std::uint64_t(hz), FilterType::BandPass, Constant(hz * 2.2), 3.0, 0.0005, 0.01),
        0.6);
    return s;
}

Signal StoneThud(double hz, double seconds, std::uint64_t seed) {
    Signal s = Tone(seconds, Wave::Sine, Glide(hz * 1.4, hz, 0.03), 0.001, 0.05);
    Gain(s, 0.55);
    Mix(s, NoiseBurst(seconds, seed, FilterType::LowPass, Glide(1400.0, 300.0, 0.08), 0.8, 0.001, 0.04), 0.8);
    // The crunch carries the thud on small speakers that cannot play its low end.
    Mix(s, NoiseBurst(seconds, seed + 2, FilterType::BandPass, Constant(650.0), 1.4, 0.001, 0.03), 2.2);
    // The grit: a little high, short noise from the stone's surface.
    Mix(s, NoiseBurst(seconds, seed + 1, FilterType::BandPass, Constant(2200.0), 1.2, 0.0005, 0.012), 0.25);
    return s;
}

// What falls after a break: pieces knocking and settling, sparser and softer as they come to rest, over
// a low rumble of the mass moving. `lo`..`hi` is the pieces' band; `from` where the tail starts.
Signal DebrisTail(double seconds, std::uint64_t seed, double lo, double hi, int pieces, double from,
                  double rumble) {
    Signal s = Silence(kEffectRate, seconds);
    Rng rng(seed);
    const double span = seconds - from - 0.05;
    for (int i = 0; i < pieces; ++i) {
        // Denser at first: the pieces bunch where the fall begins.
        const double at = from + span * std::pow(rng.Uniform(), 1.8);
        const double hz = rng.Range(lo, hi);
        const double fade = 1.0 - 0.85 * (at - from) / span;
        Signal grain = NoiseBurst(0.06, seed + 7 + std::uint64_t(i), FilterType::BandPass, Constant(hz), 3.0,
                                  0.0008, rng.Range(0.008, 0.02));
        Mix(grain, Tone(0.06, Wave::Sine, Constant(hz * 0.5), 0.0008, 0.012), 0.5);
        Mix(s, grain, rng.Range(0.25, 0.6) * fade, at);
    }
    if (rumble > 0.0) {
        Signal low = NoiseBurst(seconds, seed + 1, FilterType::LowPass, Glide(420.0, 120.0, seconds), 0.8,
                                0.02, seconds * 0.35);
        Mix(s, low, rumble, from * 0.5);
    }
    Resize(s, seconds);
    return s;
}

}  // namespace

Signal ElasticStretch() {
    const double len = 0.3;
    // A rubber creak: a low buzz whose pitch rises with the pull, chopped by a slow roughness.
    Signal s = Oscillator(kEffectRate, len, Wave::Saw, Path({{0.0, 85.0}, {len, 190.0}}, true));
    Filter(s, FilterType::BandPass, Path({{0.0, 700.0}, {len, 1400.0}}, true), 2.5);
    Signal rough = Oscillator(kEffectRate, len, Wave::Sine, Constant(38.0));
    for (std::size_t i = 0; i < s.samples.size(); ++i) s.samples[i] *= float(0.6 + 0.4 * rough.samples[i]);
    Mix(s,
        NoiseBurst(len, 51, FilterType::BandPass, Path({{0.0, 1500.0}, {len, 3000.0}}, true), 2.0, 0.1, 1.0),
        0.15);
    Shape(s, Path({{0.0, 0.0}, {0.05, 0.8}, {0.24, 1.0}, {len, 0.0}}));
    return FinishEffect(s);
}

Signal LaunchTwang() {
    const double len = 0.36;
    // The band snapping back: a low wobbling pluck, then the air rushing past.
    Signal twang =
        Oscillator(kEffectRate, len, Wave::Triangle, Vibrato(Glide(260.0, 120.0, 0.12), 22.0, 0.05));
    Percussive(twang, 0.002, 0.07);
    Signal s = twang;
    Signal whoosh = NoiseBurst(len, 52, FilterType::BandPass,
                               Path({{0.0, 500.0}, {0.12, 2600.0}, {len, 900.0}}, true), 1.4, 0.001, 1.0);
    Shape(whoosh, Path({{0.0, 0.0}, {0.06, 1.0}, {0.2, 0.4}, {len, 0.0}}));
    Mix(s, whoosh, 0.5);
    Resize(s, len);
    return FinishEffect(s);
}

Signal ExplosionThump() {
    const double len = 1.4;
    // A deep sine drop for the weight, a broad noise body for the blast, a short crack on top, then the
    // boom rolling away under the debris coming down.
    Signal s = Tone(len, Wave::Sine, Path({{0.0, 120.0}, {0.06, 55.0}, {len, 34.0}}, true), 0.002, 0.22);
    Gain(s, 0.8);
    Mix(s, Tone(len, Wave::Triangle, Glide(180.0, 60.0, 0.12), 0.002, 0.1), 0.45);
    Mix(s, NoiseBurst(len, 53, FilterType::LowPass, Glide(5000.0, 200.0, 0.4), 0.7, 0.002, 0.16), 1.0);
    Mix(s, NoiseBurst(len, 54, FilterType::BandPass, Constant(900.0), 0.8, 0.0005, 0.025), 0.5);
    // Mid-range rumble, so the blast is still big on a phone's speaker.
    Mix(s, NoiseBurst(len, 76, FilterType::BandPass, Glide(700.0, 300.0, 0.3), 0.8, 0.003, 0.2), 2.4);
    Mix(s, DebrisTail(len, 77, 300.0, 1500.0, 26, 0.25, 0.9), 0.7);
    Shape(s, Path({{0.0, 1.0}, {0.5, 0.85}, {len, 0.0}}));
    return FinishEffect(s, -1.0);
}

Signal RetirePuff() {
    const double len = 0.22;
    Signal s = NoiseBurst(len, 55, FilterType::LowPass, Glide(2200.0, 500.0, 0.15), 0.7, 0.02, 0.05);
    Mix(s, Tone(len, Wave::Sine, Glide(420.0, 200.0, 0.12), 0.01, 0.04), 0.35);
    return FinishEffect(s, -3.5);
}

Signal WaterSplash() {
    const double len = 0.38;
    Signal s = NoiseBurst(len, 56, FilterType::BandPass, Glide(2500.0, 900.0, 0.2), 0.9, 0.003, 0.06);
    Mix(s, NoiseBurst(len, 57, FilterType::LowPass, Constant(600.0), 0.7, 0.002, 0.03), 0.6);
    // Bubbles: tiny rising sines popping up after the hit.
    Rng rng(58);
    for (int i = 0; i < 7; ++i) {
        const double f = rng.Range(450.0, 1100.0);
        const double at = 0.03 + rng.Range(0.0, 0.25);
        Mix(s, Tone(0.05, Wave::Sine, Glide(f, f * 1.8, 0.04), 0.002, 0.012), rng.Range(0.25, 0.45), at);
    }
    Resize(s, len);
    return FinishEffect(s);
}

Signal GlassImpact() {
    const double len = 0.3;
    Signal s = GlassTink(2350.0, len, 0.08);
    Mix(s, GlassTink(3120.0, len, 0.05), 0.5, 0.004);
    Mix(s, NoiseBurst(0.01, 59, FilterType::HighPass, Constant(5000.0), 0.7, 0.0003, 0.002), 0.3);
    Resize(s, len);
    return FinishEffect(s);
}

Signal WoodImpact() {
    const double len = 0.16;
    Signal s = WoodKnock(420.0, len);
    Mix(s, Tone(len, Wave::Sine, Glide(200.0, 160.0, 0.05), 0.001, 0.03), 0.5);
    return FinishEffect(s);
}

Signal StoneImpact() {
    return FinishEffect(StoneThud(105.0, 0.2, 60));
}

Signal SoftBump() {
    const double len = 0.12;
    Signal s = Tone(len, Wave::Sine, Glide(230.0, 130.0, 0.05), 0.002, 0.035);
    Mix(s, NoiseBurst(len, 61, FilterType::LowPass, Constant(900.0), 0.7, 0.001, 0.02), 0.5);
    return FinishEffect(s, -4.0);
}

Signal GlassBreak() {
    const double len = 0.8;
    Signal s = NoiseBurst(len, 62, FilterType::HighPass, Glide(2500.0, 5000.0, 0.1), 0.7, 0.0005, 0.05);
    Gain(s, 0.6);
    Mix(s, GlassTink(1900.0, len, 0.09), 0.7);
    // Shards: a shower of small, higher tinks that thins out as they land and skitter.
    Rng rng(63);
    for (int i = 0; i < 26; ++i) {
        const double at = 0.01 + 0.7 * std::pow(rng.Uniform(), 1.7);
        const double hz = rng.Range(2000.0, 4800.0);
        // One draw a statement: the order of a call's arguments is the compiler's to choose.
        const double decay = rng.Range(0.015, 0.05);
        const double gain = rng.Range(0.15, 0.4) * (1.0 - at / len);
        Mix(s, GlassTink(hz, std::min(0.2, len - at), decay), gain, at);
    }
    Resize(s, len);
    return FinishEffect(s);
}

Signal WoodBreak() {
    const double len = 0.85;
    // The crack, the splintering, then the pieces knocking against each other as they fall.
    Signal s = NoiseBurst(len, 64, FilterType::BandPass, Constant(1400.0), 1.6, 0.0004, 0.015);
    Mix(s, WoodKnock(360.0, len), 0.9);
    Mix(s, Tone(len, Wave::Sine, Glide(160.0, 90.0, 0.1), 0.001, 0.06), 0.5);
    Rng rng(65);
    for (int i = 0; i < 12; ++i) {
        const double at = 0.04 + 0.7 * std::pow(rng.Uniform(), 1.5);
        const double hz = rng.Range(260.0, 700.0);
        const double gain = rng.Range(0.25, 0.55) * (1.0 - at / len);
        Mix(s, WoodKnock(hz, std::min(0.2, len - at)), gain, at);
    }
    Mix(s, NoiseBurst(len, 66, FilterType::BandPass, Constant(2500.0), 1.0, 0.01, 0.1), 0.12);
    Resize(s, len);
    return FinishEffect(s);
}

Signal StoneBreak() {
    const double len = 0.9;
    Signal s = StoneThud(85.0, len, 67);
    // Rubble: many small, low, grainy knocks tumbling down, and the grind of the heavy pieces.
    Mix(s, DebrisTail(len, 68, 350.0, 1300.0, 24, 0.02, 0.7), 0.9);
    Filter(s, FilterType::LowPass, 5000.0);
    Resize(s, len);
    return FinishEffect(s);
}

Signal EnemyPop() {
    const double len = 0.32;
    // A little squeak falling away, then a soft pop as it vanishes.
    Signal s = Tone(0.16, Wave::Sine, Vibrato(Glide(1500.0, 480.0, 0.15), 28.0, 0.03), 0.004, 0.09);
    Mix(s, Tone(0.16, Wave::Triangle, Glide(3000.0, 960.0, 0.15), 0.004, 0.05), 0.2);
    Mix(s, NoiseBurst(0.12, 70, FilterType::BandPass, Constant(1800.0), 0.9, 0.0005, 0.012), 0.8, 0.16);
    Mix(s, Tone(0.12, Wave::Sine, Glide(900.0, 300.0, 0.03), 0.0005, 0.02), 0.7, 0.16);
    Resize(s, len);
    return FinishEffect(s);
}

Signal CollectibleSparkle() {
    const double len = 0.36;
    Signal s = Silence(kEffectRate, len);
    const double hz[4] = {1318.5, 1661.2, 1975.5, 2637.0};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) {
        Mix(s, Bell(len - 0.04 * i, hz[i], 3.0, 1.0, 0.06 + 0.02 * i), 0.45, 0.04 * i);
    }
    Mix(s, NoiseBurst(len, 71, FilterType::HighPass, Constant(9000.0), 0.7, 0.05, 0.08), 0.08);
    Resize(s, len);
    return FinishEffect(s);
}

Signal GrassRustle() {
    const double len = 0.26;
    Signal s =
        NoiseBurst(len, 72, FilterType::BandPass, Path({{0.0, 3500.0}, {len, 2500.0}}), 1.2, 0.03, 0.09);
    // Leaves brushing: the noise comes in small irregular bunches.
    Rng rng(73);
    double g = 0.0;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        if (i % 441 == 0) g = rng.Range(0.3, 1.0);
        s.samples[i] *= float(g);
    }
    Filter(s, FilterType::LowPass, 6000.0);
    return FinishEffect(s, -5.0);
}

Signal BalloonPop() {
    const double len = 0.12;
    Signal s = NoiseBurst(len, 74, FilterType::HighPass, Constant(1200.0), 0.7, 0.0002, 0.007);
    Mix(s, Tone(len, Wave::Sine, Glide(2200.0, 700.0, 0.02), 0.0002, 0.01), 0.6);
    Mix(s, NoiseBurst(len, 75, FilterType::BandPass, Constant(3000.0), 0.8, 0.002, 0.03), 0.15);
    return FinishEffect(s);
}

Signal Collapse() {
    const double len = 1.5;
    // A structure coming down: a heavy low thud, wood and stone knocking in a thick shower that thins
    // out, and the rumble of it all settling.
    Signal s = StoneThud(70.0, len, 80);
    Mix(s, WoodKnock(300.0, len), 0.7, 0.03);
    Mix(s, Tone(len, Wave::Sine, Glide(110.0, 45.0, 0.3), 0.003, 0.25), 0.6);
    Mix(s, DebrisTail(len, 81, 250.0, 1400.0, 40, 0.05, 1.2), 1.0);
    Rng rng(82);
    for (int i = 0; i < 10; ++i) {
        const double at = 0.08 + 1.1 * std::pow(rng.Uniform(), 1.6);
        const double hz = rng.Range(240.0, 600.0);
        const double gain = rng.Range(0.25, 0.5) * (1.0 - at / len);
        Mix(s, WoodKnock(hz, std::min(0.2, len - at)), gain, at);
    }
    Filter(s, FilterType::LowPass, 6000.0);
    Resize(s, len);
    return FinishEffect(s, -2.0);
}

}  // namespace synth
