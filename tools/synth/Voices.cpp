/*
 * Builds effect sounds at kEffectRate from the Dsp blocks. Tone, Bell and NoiseBurst generate a
 * source, shape it with Percussive and call EndFade last, so that the fade acts on the finished
 * envelope. Voice applies no envelope of its own and leaves that to its caller.
 */
#include "Voices.h"

#include <algorithm>

namespace synth {

namespace {

// Parts are cut to their length; a short fade stops the cut from clicking when the part still rings.
void EndFade(Signal& s) {
    // Sounds under 20 ms get a quarter of their length instead of 5 ms: a 10 ms sound fades over
    // 2.5 ms.
    Fade(s, 0.0, std::min(0.005, s.Seconds() / 4.0));
}

}  // namespace

Signal Tone(double seconds, Wave wave, const Curve& pitch, double attack, double decay) {
    Signal s = Oscillator(kEffectRate, seconds, wave, pitch);
    // A pure sine has no overtones to soften, so it skips the filter.
    if (wave != Wave::Sine) Filter(s, FilterType::LowPass, 7000.0);
    Percussive(s, attack, decay);
    EndFade(s);
    return s;
}

Signal Bell(double seconds, double hz, double ratio, double index, double decay) {
    Signal s = Fm(kEffectRate, seconds, Constant(hz), ratio, Path({{0.0, index}, {decay, index * 0.25}}));
    Percussive(s, 0.002, decay);
    EndFade(s);
    return s;
}

Signal NoiseBurst(double seconds, std::uint64_t seed, FilterType type, const Curve& cutoff, double q,
                  double attack, double decay) {
    Rng rng(seed);
    Signal s = WhiteNoise(kEffectRate, seconds, rng);
    Filter(s, type, cutoff, q);
    Percussive(s, attack, decay);
    EndFade(s);
    return s;
}

Signal Voice(double seconds, const Curve& pitch, const Formants& formants, Wave source, double pulseWidth) {
    const Signal buzz = Oscillator(kEffectRate, seconds, source, pitch, 0.0, pulseWidth);
    Signal out = Silence(kEffectRate, seconds);
    const Curve* curves[3] = {&formants.f1, &formants.f2, &formants.f3};
    const double gains[3] = {formants.g1, formants.g2, formants.g3};
    for (int i = 0; i < 3; ++i) {
        // Filter works in place, so each formant needs a fresh copy of the buzz; sharing one would
        // chain the band-passes.
        Signal band = buzz;
        Filter(band, FilterType::BandPass, *curves[i], formants.q);
        Mix(out, band, gains[i]);
    }
    // A little of the raw buzz keeps the voice from sounding hollow.
    Signal body = buzz;
    Filter(body, FilterType::LowPass, 1200.0);
    Mix(out, body, 0.15);
    return out;
}

Formants Vowel(double f1, double f2, double f3) {
    return {Constant(f1), Constant(f2), Constant(f3)};
}

}  // namespace synth
