// The seven characters' calls, each built on a different idea so they are told apart at once: a bird's
// chirps, a horse's trill, a hen's clucks, a gorilla's hoots and chest, a slide whistle, a pig's nasal
// grunts and a zebra's two-tone bark. The steady, high calls peak lower: the ear hears them louder.

#include "Recipes.h"
#include "Voices.h"

namespace synth {

Signal YellowTweet() {
    const double len = 0.36;
    Signal s = Silence(kEffectRate, len);
    // Two quick upward chirps and a longer one that bends back down.
    auto chirp = [](double seconds, Curve pitch) {
        // A near-pure whistle with a touch of octave: a bird's syrinx, not a synth.
        Signal c = Oscillator(kEffectRate, seconds, Wave::Sine, pitch);
        Mix(c, Oscillator(kEffectRate, seconds, Wave::Sine, [pitch](double t) { return 2.0 * pitch(t); }),
            0.12);
        ApplyAdsr(c, {0.006, 0.03, 0.8, 0.02}, seconds - 0.02);
        return c;
    };
    Mix(s, chirp(0.07, Glide(2100.0, 3300.0, 0.07)), 0.9);
    Mix(s, chirp(0.07, Glide(2200.0, 3500.0, 0.07)), 0.9, 0.1);
    Mix(s, chirp(0.14, Path({{0.0, 2400.0}, {0.05, 3700.0}, {0.14, 2800.0}}, true)), 1.0, 0.2);
    Resize(s, len);
    return FinishEffect(s, -5.0);
}

Signal HorseWhinny() {
    const double len = 0.58;
    // A high neigh that climbs, then trills down: fast vibrato on a falling pitch, vowel "ee" to "eh".
    const Curve pitch =
        Vibrato(Path({{0.0, 520.0}, {0.1, 880.0}, {0.45, 430.0}, {len, 380.0}}, true), 17.0, 0.05);
    Formants ee{Path({{0.0, 380.0}, {0.4, 620.0}}),
                Path({{0.0, 2200.0}, {0.4, 1700.0}}),
                Constant(2900.0),
                1.0,
                0.7,
                0.25,
                5.0};
    Signal s = Voice(len, pitch, ee, Wave::Pulse, 0.3);
    ApplyAdsr(s, {0.03, 0.2, 0.75, 0.12}, len - 0.12);
    // A breathy snort at the end.
    Mix(s, NoiseBurst(0.12, 81, FilterType::BandPass, Constant(1200.0), 1.0, 0.01, 0.04), 0.3, 0.45);
    Resize(s, len);
    Filter(s, FilterType::LowPass, 5000.0);
    return FinishEffect(s);
}

Signal HenCluck() {
    const double len = 0.56;
    Signal s = Silence(kEffectRate, len);
    // "Bok, bok, ba-gawk": two clipped clucks and a longer, rising one.
    auto cluck = [](double seconds, Curve pitch, Formants vowel) {
        Signal c = Voice(seconds, pitch, vowel, Wave::Pulse, 0.25);
        ApplyAdsr(c, {0.004, 0.03, 0.6, 0.025}, seconds - 0.025);
        return c;
    };
    Mix(s, cluck(0.07, Glide(470.0, 400.0, 0.07), Vowel(520.0, 880.0, 2500.0)), 0.8);
    Mix(s, cluck(0.07, Glide(480.0, 410.0, 0.07), Vowel(520.0, 880.0, 2500.0)), 0.8, 0.12);
    Formants gawk{Path({{0.0, 500.0}, {0.08, 850.0}}),
                  Path({{0.0, 900.0}, {0.08, 1350.0}}),
                  Constant(2600.0),
                  1.0,
                  0.6,
                  0.25,
                  5.0};
    Mix(s, cluck(0.26, Path({{0.0, 430.0}, {0.09, 700.0}, {0.26, 560.0}}, true), gawk), 1.0, 0.27);
    Resize(s, len);
    return FinishEffect(s);
}

Signal GorillaHoot() {
    const double len = 0.56;
    Signal s = Silence(kEffectRate, len);
    // Two deep "hoo"s, then the chest drum.
    for (int i = 0; i < 2; ++i) {
        const double base = 175.0 + 30.0 * i;
        Formants oo{Constant(340.0), Constant(780.0), Constant(2300.0), 1.0, 0.4, 0.08, 4.0};
        Signal hoot = Voice(0.15, Glide(base, base * 1.2, 0.12), oo, Wave::Saw);
        Filter(hoot, FilterType::LowPass, 2500.0);
        Mix(hoot, Tone(0.15, Wave::Sine, Glide(base, base * 1.2, 0.12), 0.01, 1.0), 0.6);
        ApplyAdsr(hoot, {0.025, 0.06, 0.8, 0.04}, 0.11);
        Mix(s, hoot, 1.6, 0.17 * i);
    }
    for (int i = 0; i < 3; ++i) {
        Signal thump = Tone(0.09, Wave::Sine, Glide(160.0, 90.0, 0.04), 0.003, 0.03);
        Mix(thump,
            NoiseBurst(0.09, 82 + std::uint64_t(i), FilterType::LowPass, Constant(800.0), 0.7, 0.001, 0.015),
            0.6);
        Mix(s, thump, 0.55, 0.36 + 0.065 * i);
    }
    Resize(s, len);
    return FinishEffect(s);
}

Signal GreenWhistle() {
    const double len = 0.46;
    // A slide whistle going up with glee, with a quick flick at the top.
    const Curve pitch =
        Vibrato(Path({{0.0, 650.0}, {0.3, 1700.0}, {0.36, 1500.0}, {len, 1900.0}}, true), 7.0, 0.02);
    Signal s = Oscillator(kEffectRate, len, Wave::Sine, pitch);
    Signal breath = Oscillator(kEffectRate, len, Wave::Triangle, pitch);
    Filter(breath, FilterType::LowPass, 5000.0);
    Mix(s, breath, 0.25);
    Mix(s, NoiseBurst(len, 84, FilterType::BandPass, pitch, 4.0, 0.02, 1.0), 0.08);
    ApplyAdsr(s, {0.03, 0.2, 0.85, 0.06}, len - 0.06);
    return FinishEffect(s, -5.5);
}

Signal PigOink() {
    const double len = 0.5;
    Signal s = Silence(kEffectRate, len);
    // Two nasal grunts: a narrow pulse (reedy), nasal formants and a rough, gravelly flutter.
    for (int i = 0; i < 2; ++i) {
        const double seconds = 0.17;
        const double base = 260.0 - 20.0 * i;
        Formants nasal{Constant(420.0), Constant(1050.0), Constant(2400.0), 1.0, 0.8, 0.3, 6.0};
        Signal g = Voice(seconds, Path({{0.0, base}, {0.05, base * 1.12}, {seconds, base * 0.78}}, true),
                         nasal, Wave::Pulse, 0.15);
        Signal flutter = Oscillator(kEffectRate, seconds, Wave::Sine, Constant(32.0));
        for (std::size_t k = 0; k < g.samples.size(); ++k)
            g.samples[k] *= float(0.7 + 0.3 * flutter.samples[k]);
        ApplyAdsr(g, {0.015, 0.05, 0.8, 0.04}, seconds - 0.04);
        Mix(s, g, 1.0, 0.22 * i);
    }
    Resize(s, len);
    return FinishEffect(s);
}

Signal ZebraBark() {
    const double len = 0.55;
    Signal s = Silence(kEffectRate, len);
    // "Hee" high and tight, "haw" low and rough: the two-tone bark of a wild striped horse.
    Formants ee{Constant(320.0), Constant(2300.0), Constant(3000.0), 1.0, 0.7, 0.3, 6.0};
    Signal hee = Voice(0.18, Vibrato(Glide(620.0, 720.0, 0.15), 9.0, 0.02), ee, Wave::Pulse, 0.2);
    ApplyAdsr(hee, {0.015, 0.06, 0.8, 0.04}, 0.14);
    Mix(s, hee, 0.9);
    Formants aw{Path({{0.0, 600.0}, {0.1, 720.0}}), Constant(1100.0), Constant(2500.0), 1.0, 0.6, 0.2, 5.0};
    Signal haw = Voice(0.3, Path({{0.0, 330.0}, {0.08, 300.0}, {0.3, 230.0}}, true), aw, Wave::Saw);
    Signal rough = Oscillator(kEffectRate, 0.3, Wave::Sine, Constant(45.0));
    for (std::size_t k = 0; k < haw.samples.size(); ++k)
        haw.samples[k] *= float(0.6 + 0.4 * rough.samples[k]);
    ApplyAdsr(haw, {0.02, 0.08, 0.75, 0.07}, 0.23);
    Mix(s, haw, 1.0, 0.22);
    Resize(s, len);
    return FinishEffect(s);
}

}  // namespace synth
