/*
 * Synthesises single notes and drum hits: oscillators or seeded noise are filtered, given an
 * envelope and layered into one mono signal. Pitched voices derive their buffer length from the
 * note length, and the two usually differ because a release or ring needs room. Velocity is a
 * plain linear gain, so it changes loudness but not tone. Drums take only the sample rate and have
 * fixed lengths. No state survives a call, so voices can be rendered in any order.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Each drum uses its own fixed seed so changing one never changes another.
Signal Noise(int rate, double seconds, std::uint64_t seed) {
    // A fresh generator per call restarts the sequence, so repeated hits of a drum are identical.
    Rng rng(seed);
    return WhiteNoise(rate, seconds, rng);
}

}  // namespace

Signal Marimba(int rate, double hz, double seconds, double velocity) {
    // A 0.2 s note gives 0.55 s of sound, and notes from 0.85 s up stop at 1.2 s. The exponential
    // decay never reaches zero, so the closing fade is what prevents a click at the cut.
    const double length = std::clamp(seconds + 0.35, 0.3, 1.2);
    Signal body = Oscillator(rate, length, Wave::Sine, Constant(hz));
    Percussive(body, 0.002, 0.32);
    // The bar's fourth-harmonic overtone gives the wooden attack; it dies much faster than the fundamental.
    Signal overtone = Oscillator(rate, length, Wave::Sine, Constant(hz * 3.93));
    Percussive(overtone, 0.001, 0.045);
    Mix(body, overtone, 0.35);
    Signal knock = Oscillator(rate, 0.02, Wave::Sine, Constant(hz * 9.2));
    Percussive(knock, 0.0005, 0.004);
    Mix(body, knock, 0.12);
    Gain(body, velocity);
    Fade(body, 0.0, 0.02);
    return body;
}

Signal SquareLead(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.12;
    Signal s = Oscillator(rate, length, Wave::Pulse, Vibrato(Constant(hz), 5.5, 0.004), 0.0, 0.35);
    // A brightness that falls after the attack: a plucked start, then a mellow hold.
    Filter(s, FilterType::LowPass, Path({{0.0, hz * 7.0}, {0.12, hz * 3.0}}, true), 0.9);
    // The release ends inside the buffer, so no fade is needed: a 0.4 s note releases from 0.34 to
    // 0.44 s of its 0.52 s.
    ApplyAdsr(s, {0.004, 0.12, 0.55, 0.1}, seconds * 0.85);
    Gain(s, velocity);
    return s;
}

Signal Glock(int rate, double hz, double seconds, double velocity) {
    const double length = std::clamp(seconds + 0.6, 0.4, 1.5);
    // As the modulation index falls the sidebands shrink, so a bright strike settles towards a
    // nearly pure sine at `hz`.
    Signal s = Fm(rate, length, Constant(hz), 3.5, Path({{0.0, 1.6}, {0.2, 0.2}}));
    Percussive(s, 0.001, 0.35);
    Gain(s, velocity);
    Fade(s, 0.0, 0.02);
    return s;
}

Signal PluckBass(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.08;
    Signal s = Oscillator(rate, length, Wave::Triangle, Constant(hz));
    Signal sub = Oscillator(rate, length, Wave::Sine, Constant(hz));
    Mix(s, sub, 0.8);
    Signal edge = Oscillator(rate, length, Wave::Saw, Constant(hz));
    // The saw supplies only the bite: once its cutoff has closed, the triangle and sine carry the
    // note.
    Filter(edge, FilterType::LowPass, Path({{0.0, 1800.0}, {0.08, 350.0}}, true));
    Mix(s, edge, 0.35);
    ApplyAdsr(s, {0.003, 0.18, 0.45, 0.06}, seconds * 0.9);
    RemoveDc(s);
    Gain(s, velocity);
    return s;
}

Signal Pad(int rate, double hz, double seconds, double velocity) {
    const double length = seconds + 0.4;
    Signal s = Silence(rate, length);
    // Three slightly detuned saws beat slowly against each other: a soft chorus without any modulation.
    const double detune[3] = {-0.006, 0.0, 0.0055};
    // Staggered phases keep the saws' jumps from coinciding at the onset. At 220 Hz the outer two
    // sit 1.32 Hz below and 1.21 Hz above the middle one.
    const double phases[3] = {0.0, 0.37, 0.71};
    for (int i = 0; i < 3; ++i) {
        Mix(s, Oscillator(rate, length, Wave::Saw, Constant(hz * (1.0 + detune[i])), phases[i]), 0.33);
    }
    Filter(s, FilterType::LowPass, 1100.0, 0.6);
    Filter(s, FilterType::LowPass, 1600.0, 0.6);
    ApplyAdsr(s, {0.18, 0.4, 0.8, 0.35}, seconds);
    Gain(s, velocity);
    return s;
}

Signal Pluck(int rate, double hz, double seconds, double velocity) {
    // Held notes do not sustain: the buffer stops growing at 0.45 s, five decay constants in,
    // where under 1% of the level is left.
    const double length = std::min(seconds, 0.25) + 0.2;
    Signal s = Oscillator(rate, length, Wave::Square, Constant(hz));
    Filter(s, FilterType::LowPass, Path({{0.0, hz * 8.0}, {0.06, hz * 1.5}}, true), 0.8);
    Percussive(s, 0.002, 0.09);
    Fade(s, 0.0, 0.02);
    Gain(s, velocity);
    return s;
}

Signal Kick(int rate) {
    // The fast drop in the first 50 ms is the punch; the slower slide to 45 Hz is the body.
    Signal s = Oscillator(rate, 0.32, Wave::Sine, Path({{0.0, 140.0}, {0.05, 62.0}, {0.3, 45.0}}, true));
    Percussive(s, 0.001, 0.11);
    Signal click = Noise(rate, 0.01, 11);
    Filter(click, FilterType::LowPass, 3000.0);
    Percussive(click, 0.0003, 0.002);
    Mix(s, click, 0.3);
    Fade(s, 0.0, 0.02);
    return s;
}

Signal Snare(int rate) {
    Signal s = Noise(rate, 0.2, 12);
    Filter(s, FilterType::BandPass, 2500.0, 0.7);
    Percussive(s, 0.001, 0.05);
    Signal tone = Oscillator(rate, 0.2, Wave::Sine, Glide(240.0, 180.0, 0.05));
    Percussive(tone, 0.001, 0.04);
    Mix(s, tone, 0.6);
    Fade(s, 0.0, 0.02);
    return s;
}

Signal Clap(int rate) {
    Signal s = Silence(rate, 0.22);
    // Three quick bursts then a short tail: hands that do not meet at exactly the same moment.
    const double at[4] = {0.0, 0.011, 0.022, 0.033};
    const double decay[4] = {0.006, 0.006, 0.006, 0.06};
    for (int i = 0; i < 4; ++i) {
        // Separate seeds keep the overlapping bursts from being delayed copies of one another,
        // which would colour the noise. The last ends at 0.213 s, within the 0.22 s buffer.
        Signal b = Noise(rate, 0.18, 20 + std::uint64_t(i));
        Percussive(b, 0.0005, decay[i]);
        Mix(s, b, 1.0, at[i]);
    }
    Filter(s, FilterType::BandPass, 1400.0, 0.9);
    Fade(s, 0.0, 0.02);
    return s;
}

Signal ClosedHat(int rate) {
    Signal s = Noise(rate, 0.06, 13);
    Filter(s, FilterType::HighPass, 7000.0);
    Percussive(s, 0.0005, 0.014);
    Fade(s, 0.0, 0.01);
    return s;
}

Signal OpenHat(int rate) {
    Signal s = Noise(rate, 0.25, 14);
    Filter(s, FilterType::HighPass, 6500.0);
    // About 6% of the level remains when the fade begins at 0.22 s, hence a longer fade than the
    // closed hat's.
    Percussive(s, 0.001, 0.08);
    Fade(s, 0.0, 0.03);
    return s;
}

Signal Shaker(int rate) {
    Signal s = Noise(rate, 0.07, 15);
    Filter(s, FilterType::BandPass, 6000.0, 1.2);
    // The 12 ms rise, against 1 ms at most in the other drums, makes the noise swell in instead of
    // striking.
    Percussive(s, 0.012, 0.018);
    Fade(s, 0.0, 0.01);
    return s;
}

}  // namespace synth
