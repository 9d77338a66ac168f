#pragma once
// Building blocks of the synthesiser: signals, parameter curves, oscillators, noise, envelopes, filters,
// mixing and the finishing steps every asset shares. Everything is deterministic: no clocks, no global
// state, and noise comes only from an explicitly seeded generator.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace synth {

// Mono audio at a fixed rate, samples nominally in [-1, 1]. Plain value; every operation below either
// returns a new signal or changes the one it is given.
struct Signal {
    int rate = 44100;
    std::vector<float> samples;
    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

Signal Silence(int rate, double seconds);

// A parameter over time, in seconds from the start of the signal it shapes. Curves are copied into the
// operations that use them and must not refer to anything that dies before that call returns.
using Curve = std::function<double(double)>;

Curve Constant(double value);
// Piecewise-linear through (time, value) points, holding the end values outside them. With
// `logarithmic` the interpolation is in log(value), which is how pitch sweeps sound even (values > 0).
Curve Path(std::vector<std::pair<double, double>> points, bool logarithmic = false);
// Exponential move from `from` to `to` over `seconds`, then holds `to` (both > 0).
Curve Glide(double from, double to, double seconds);
// base(t) × (1 + depth × sin(2π rate t)).
Curve Vibrato(Curve base, double rateHz, double depth);

// Seeded, portable pseudo-random numbers (splitmix64), so a recipe renders the same bytes everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    double Uniform();  // [0, 1)
    double Bipolar();  // [-1, 1)
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

  private:
    std::uint64_t _state;
};

// Saw, square and pulse are band-limited (PolyBLEP); the triangle's harmonics fall fast enough as is.
enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// `pulseWidth` is used by Wave::Pulse only (fraction of the period spent high). `phase` in cycles.
Signal Oscillator(int rate, double seconds, Wave wave, const Curve& frequency, double phase = 0.0,
                  double pulseWidth = 0.5);
// Two-operator FM: a sine carrier at `carrier` Hz modulated by a sine at `ratio` × carrier with
// modulation index `index` (radians of phase deviation). Inharmonic ratios give bells and glass.
Signal Fm(int rate, double seconds, const Curve& carrier, double ratio, const Curve& index);
Signal WhiteNoise(int rate, double seconds, Rng& rng);

// Envelopes multiply the signal in place.
// Linear rise over `attack` seconds, then exponential decay with time constant `decay`.
void Percussive(Signal& signal, double attack, double decay);
// Attack, decay to `sustain` while held for `hold` seconds from the start, then release; silence after.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};
void ApplyAdsr(Signal& signal, const Adsr& adsr, double hold);
void Shape(Signal& signal, const Curve& gain);

// RBJ biquads whose coefficients follow the cutoff curve (clamped to the audible, stable range).
enum class FilterType { LowPass, HighPass, BandPass };
void Filter(Signal& signal, FilterType type, const Curve& cutoff, double q = 0.7071);
void Filter(Signal& signal, FilterType type, double cutoff, double q = 0.7071);

// Adds `src` × gain into `dst` starting at `atSeconds`, growing `dst` when `src` runs past its end.
void Mix(Signal& dst, const Signal& src, double gain = 1.0, double atSeconds = 0.0);
// Adds `src` × gain into `loop` from sample `at`, wrapping past the end onto the start, so that a
// looping buffer carries the tails of its last notes into its first samples.
void MixWrapped(Signal& loop, const Signal& src, double gain, std::int64_t at);

void Gain(Signal& signal, double gain);
double Peak(const Signal& signal);
void Resize(Signal& signal, double seconds);
// Memoryless soft knee: linear below `knee`, tanh-rounded above, never beyond 1. Being memoryless it
// keeps a seamless loop seamless.
void SoftLimit(Signal& signal, double knee = 0.6);
// One-pole high-pass around 20 Hz: removes DC and sub-audio drift from sweeps.
void RemoveDc(Signal& signal);
// Raised-cosine fades so a one-shot starts and ends at silence (no click when it is triggered or ends).
void Fade(Signal& signal, double inSeconds, double outSeconds);
void Normalise(Signal& signal, double peakDb);

// The last step of every one-shot: DC removal, edge fades, a gentle limiter, normalising to `peakDb`.
Signal FinishEffect(Signal signal, double peakDb = -3.0);

double DbToGain(double db);

}  // namespace synth
