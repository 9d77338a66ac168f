// Interface sounds: short, bright and friendly, pitched high enough to sit above the music.

#include "Instruments.h"
#include "Recipes.h"
#include "Sequencer.h"
#include "Voices.h"

namespace synth {

namespace {

// A rounded blip: triangle plus a sine an octave up, quick decay.
Signal Blip(double hz, double seconds, double decay) {
    Signal s = Tone(seconds, Wave::Triangle, Constant(hz), 0.002, decay);
    Mix(s, Tone(seconds, Wave::Sine, Constant(hz * 2.0), 0.002, decay * 0.6), 0.3);
    return s;
}

}  // namespace

Signal ConfirmBlip() {
    Signal s = Silence(kEffectRate, 0.16);
    Mix(s, Blip(NoteHz("G5"), 0.08, 0.03));
    Mix(s, Blip(NoteHz("D6"), 0.11, 0.04), 1.0, 0.05);
    Resize(s, 0.16);
    return FinishEffect(s);
}

Signal BackBlip() {
    Signal s = Silence(kEffectRate, 0.15);
    Mix(s, Blip(NoteHz("D6"), 0.07, 0.025), 0.8);
    Mix(s, Blip(NoteHz("G5"), 0.1, 0.035), 1.0, 0.045);
    Resize(s, 0.15);
    Filter(s, FilterType::LowPass, 4500.0);
    return FinishEffect(s);
}

Signal CoinChime() {
    Signal s = Silence(kEffectRate, 0.28);
    const double b5 = NoteHz("B5");
    const double e6 = NoteHz("E6");
    Signal first = Oscillator(kEffectRate, 0.06, Wave::Square, Constant(b5));
    Filter(first, FilterType::LowPass, 5000.0);
    Percussive(first, 0.001, 0.05);
    Fade(first, 0.0, 0.006);
    Mix(s, first, 0.5);
    Signal second = Oscillator(kEffectRate, 0.22, Wave::Square, Constant(e6));
    Filter(second, FilterType::LowPass, 6000.0);
    Percussive(second, 0.001, 0.08);
    Mix(second, Bell(0.22, e6, 2.0, 1.0, 0.1), 0.6);
    Mix(s, second, 0.55, 0.055);
    Resize(s, 0.28);
    return FinishEffect(s, -4.0);
}

Signal PurchaseChing() {
    Signal s = Silence(kEffectRate, 0.38);
    // "Ka": a short, dry register click.
    Mix(s, NoiseBurst(0.04, 31, FilterType::BandPass, Constant(2200.0), 1.5, 0.0005, 0.008), 0.9);
    Mix(s, Tone(0.05, Wave::Sine, Glide(900.0, 500.0, 0.03), 0.0005, 0.012), 0.5);
    // "Ching": two bright bells a fifth apart with a shimmer of noise.
    const double hz[3] = {NoteHz("C7"), NoteHz("G7"), NoteHz("E7")};
    for (int i = 0; i < 3; ++i) Mix(s, Bell(0.32, hz[i], 1.41, 1.2, 0.12), 0.35, 0.05 + 0.012 * i);
    Mix(s, NoiseBurst(0.3, 32, FilterType::HighPass, Constant(8000.0), 0.7, 0.01, 0.06), 0.12, 0.05);
    Resize(s, 0.38);
    return FinishEffect(s);
}

// "No": two short low buzzes, the second a step lower, dull enough not to sound like a reward.
Signal RefuseBuzz() {
    Signal s = Silence(kEffectRate, 0.3);
    for (int i = 0; i < 2; ++i) {
        const double hz = NoteHz(i == 0 ? "D4" : "A3");
        Signal b = Oscillator(kEffectRate, 0.11, Wave::Square, Constant(hz));
        Filter(b, FilterType::LowPass, 1400.0);
        Percussive(b, 0.003, 0.09);
        Fade(b, 0.0, 0.01);
        Mix(s, b, 0.6, 0.14 * i);
    }
    Resize(s, 0.3);
    return FinishEffect(s, -4.0);
}

Signal SelectTick() {
    Signal s = Tone(0.05, Wave::Sine, Glide(1900.0, 1500.0, 0.02), 0.0008, 0.012);
    Mix(s, NoiseBurst(0.01, 41, FilterType::BandPass, Constant(4000.0), 1.0, 0.0003, 0.002), 0.3);
    Resize(s, 0.05);
    return FinishEffect(s, -4.0);
}

namespace {

// One brassy fanfare note: a pulse through a closing filter, a little vibrato once it is held.
Signal Brass(double hz, double seconds, double release) {
    Signal n = Oscillator(kEffectRate, seconds, Wave::Pulse, Vibrato(Constant(hz), 5.5, 0.005), 0.0, 0.35);
    Filter(n, FilterType::LowPass, Path({{0.0, 5200.0}, {seconds, 1800.0}}, true));
    ApplyAdsr(n, {0.006, 0.1, 0.6, release}, seconds - release);
    return n;
}

}  // namespace

Signal WinFanfare() {
    // About 2.6 s in C major: a quick pickup, a held fifth, a turn, and the landing chord that rings out
    // under a sparkle of bells and two drum thumps.
    Signal s = Silence(kEffectRate, 2.6);
    const struct {
        const char* note;
        double at, seconds;
    } line[] = {{"G4", 0.0, 0.1},  {"C5", 0.09, 0.1}, {"E5", 0.18, 0.1},
                {"G5", 0.28, 0.3}, {"E5", 0.6, 0.12}, {"G5", 0.74, 0.14}};
    for (const auto& n : line) Mix(s, Brass(NoteHz(n.note), n.seconds, 0.04), 0.55, n.at);
    const char* chord[4] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) Mix(s, Brass(NoteHz(chord[i]), 1.55, 0.7), 0.3, 0.92);
    Mix(s, Tone(1.2, Wave::Triangle, Constant(NoteHz("C3")), 0.005, 0.5), 0.5, 0.92);
    const char* sparkle[4] = {"C7", "E7", "G7", "C8"};
    for (int i = 0; i < 4; ++i) Mix(s, Bell(0.9, NoteHz(sparkle[i]), 2.0, 1.0, 0.25), 0.12, 1.0 + 0.08 * i);
    const Signal thump = Kick(kEffectRate);
    Mix(s, thump, 0.5, 0.6);
    Mix(s, thump, 0.7, 0.92);
    Resize(s, 2.6);
    return FinishEffect(s);
}

Signal WinSting() {
    // The last enemy falls: a bright rising triad that lands on a held octave over a thump, with a few
    // bells glinting on top. Short, so the world's settling is still heard through it.
    Signal s = Silence(kEffectRate, 0.95);
    const char* line[3] = {"G4", "C5", "E5"};
    for (int i = 0; i < 3; ++i) Mix(s, Brass(NoteHz(line[i]), 0.09, 0.04), 0.5, 0.07 * i);
    for (const char* n : {"G5", "C6"}) Mix(s, Brass(NoteHz(n), 0.6, 0.3), 0.35, 0.22);
    for (int i = 0; i < 3; ++i)
        Mix(s, Bell(0.5, NoteHz(i == 1 ? "G7" : "C7") * (1.0 + 0.5 * (i == 2)), 2.0, 1.0, 0.15), 0.12,
            0.24 + 0.06 * i);
    Mix(s, Kick(kEffectRate), 0.6, 0.22);
    Resize(s, 0.95);
    return FinishEffect(s);
}

Signal LoseWahWah() {
    // About 2 s: three falling "wah"s, a nasal buzz whose mouth opens (formants rise) as its pitch sags,
    // and a last long one that droops and wobbles away over a soft low thud.
    Signal s = Silence(kEffectRate, 2.0);
    const double start[4] = {NoteHz("G4"), NoteHz("F#4"), NoteHz("F4"), NoteHz("E4")};
    const double at[4] = {0.0, 0.3, 0.6, 0.92};
    const double len[4] = {0.26, 0.26, 0.26, 0.95};
    const double sag[4] = {0.95, 0.95, 0.95, 0.84};
    for (int i = 0; i < 4; ++i) {
        Formants wa{Path({{0.0, 350.0}, {0.08, 750.0}}),
                    Path({{0.0, 800.0}, {0.08, 1150.0}}),
                    Constant(2500.0),
                    1.0,
                    0.5,
                    0.15,
                    4.0};
        const double wobble = i == 3 ? 0.03 : 0.01;
        Signal v = Voice(len[i], Vibrato(Glide(start[i], start[i] * sag[i], len[i]), 5.0, wobble), wa);
        ApplyAdsr(v, {0.02, 0.1, 0.8, i == 3 ? 0.4 : 0.08}, len[i] - (i == 3 ? 0.4 : 0.08));
        Mix(s, v, 1.0, at[i]);
    }
    Mix(s, Tone(0.6, Wave::Sine, Glide(90.0, 55.0, 0.5), 0.005, 0.25), 0.6, 0.95);
    Filter(s, FilterType::LowPass, 3000.0);
    Resize(s, 2.0);
    return FinishEffect(s);
}

Signal PassLevelUp() {
    Signal s = Silence(kEffectRate, 0.4);
    // A rising major arpeggio of round bells, the last one left to ring.
    const char* run[4] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) {
        const double hz = NoteHz(run[i]);
        Mix(s, Bell(0.4 - 0.055 * i, hz, 2.0, 1.4, 0.05 + 0.03 * i), 0.5, 0.055 * i);
        Mix(s, Tone(0.4 - 0.055 * i, Wave::Sine, Constant(hz * 2.0), 0.001, 0.04), 0.12, 0.055 * i);
    }
    Resize(s, 0.4);
    return FinishEffect(s);
}

}  // namespace synth
