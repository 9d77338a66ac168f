/*
 * Builds sounds as float sample buffers and shapes them step by step. Oscillator, Fm and
 * WhiteNoise create a Signal, reading any Curve at each sample's time in seconds; envelopes,
 * filters and gains then change it in place, and Mix or MixWrapped layers it onto another.
 * FinishEffect is the last stage for a one-shot and sets its final level. No state is kept between
 * calls except in the Rng that the caller passes in, so the same inputs give the same samples.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest sample, so a product that lands just under a whole number does not lose
// one. Zero or negative times give 0.
std::size_t SampleCount(int rate, double seconds) {
    return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * rate)) : 0;
}

// Correction that removes the aliasing of a unit step at phase 0 (t in cycles, dt = cycles per sample).
double PolyBlep(double t, double dt) {
    // In the first sample after the jump the correction climbs from -1 to 0; in the last one
    // before it, from 0 to 1. Subtracted from a saw, it brings both sides of the jump to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double WaveValue(Wave wave, double phase, double dt, double pulseWidth) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Starts at +1, reaches -1 at half a cycle and has no jump, so it needs no PolyBlep.
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Wave::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square:
            pulseWidth = 0.5;
            [[fallthrough]];
        case Wave::Pulse: {
            double v = phase < pulseWidth ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            // Shifts the phase so that the falling edge, at pulseWidth, sits at 0 where PolyBlep
            // expects a jump. Adding 1 keeps the fmod argument from going negative.
            v -= PolyBlep(std::fmod(phase + 1.0 - pulseWidth, 1.0), dt);
            // A narrow pulse carries a DC term of its own; centre it.
            return v - (2.0 * pulseWidth - 1.0);
        }
    }
    return 0.0;
}

// Second-order filter. Design replaces only the coefficients and leaves the four past samples
// alone, so a cutoff can sweep mid-signal without restarting the filter.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Design(FilterType type, double cutoff, double q, int rate) {
        // At 0 Hz or half the rate sin(w) would be 0 and the filter would lose its damping; the
        // clamp stays clear of both.
        cutoff = std::clamp(cutoff, 10.0, 0.45 * rate);
        q = std::max(q, 0.1);
        const double w = kTwoPi * cutoff / rate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        switch (type) {
            case FilterType::LowPass:
                b0 = (1.0 - cw) / 2.0;
                b1 = 1.0 - cw;
                b2 = b0;
                break;
            case FilterType::HighPass:
                b0 = (1.0 + cw) / 2.0;
                b1 = -(1.0 + cw);
                b2 = b0;
                break;
            case FilterType::BandPass:  // constant 0 dB peak gain
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        // Dividing by a0 here spares Step a division per sample.
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2.0 * cw / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

Signal Silence(int rate, double seconds) {
    Signal s;
    s.rate = rate;
    s.samples.assign(SampleCount(rate, seconds), 0.0f);
    return s;
}

Curve Constant(double value) {
    return [value](double) { return value; };
}

// Straight lines between points, held flat before the first and after the last. Points must be in
// ascending time. In logarithmic mode equal times give equal ratios: halfway from 100 to 400 is
// 200, not 250. Values are floored at 1e-9 because zero has no logarithm.
Curve Path(std::vector<std::pair<double, double>> points, bool logarithmic) {
    if (logarithmic) {
        for (auto& p : points) p.second = std::log(std::max(p.second, 1e-9));
    }
    return [points = std::move(points), logarithmic](double t) {
        if (points.empty()) return 0.0;
        double v = points.back().second;
        if (t <= points.front().first) {
            v = points.front().second;
        } else {
            for (std::size_t i = 1; i < points.size(); ++i) {
                // Two points at the same time make a jump; the strict comparison never selects
                // that empty span, so t1 - t0 is not zero below.
                if (t < points[i].first) {
                    const auto& [t0, v0] = points[i - 1];
                    const auto& [t1, v1] = points[i];
                    v = v0 + (v1 - v0) * (t - t0) / (t1 - t0);
                    break;
                }
            }
        }
        return logarithmic ? std::exp(v) : v;
    };
}

Curve Glide(double from, double to, double seconds) {
    return Path({{0.0, from}, {seconds, to}}, true);
}

// Depth is a fraction of the base value: 0.05 swings it 5% either way.
Curve Vibrato(Curve base, double rateHz, double depth) {
    return [base = std::move(base), rateHz, depth](double t) {
        return base(t) * (1.0 + depth * std::sin(kTwoPi * rateHz * t));
    };
}

double Rng::Uniform() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, giving 0 up
    // to but not including 1.
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Bipolar() {
    return 2.0 * Uniform() - 1.0;
}

Signal Oscillator(int rate, double seconds, Wave wave, const Curve& frequency, double phase,
                  double pulseWidth) {
    Signal s = Silence(rate, seconds);
    phase -= std::floor(phase);
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        // Phase is summed sample by sample, so a gliding pitch stays continuous. The cap keeps the
        // frequency just under half the rate.
        const double dt = std::clamp(frequency(double(i) / rate) / rate, 0.0, 0.49);
        s.samples[i] = float(WaveValue(wave, phase, std::max(dt, 1e-9), pulseWidth));
        phase += dt;
        phase -= std::floor(phase);
    }
    return s;
}

Signal Fm(int rate, double seconds, const Curve& carrier, double ratio, const Curve& index) {
    Signal s = Silence(rate, seconds);
    double pc = 0.0;
    double pm = 0.0;
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const double t = double(i) / rate;
        const double f = carrier(t);
        // The index is in radians of phase swing. The modulator runs at ratio times the carrier,
        // so 200 Hz with ratio 2 is modulated at 400 Hz.
        s.samples[i] = float(std::sin(kTwoPi * pc + index(t) * std::sin(kTwoPi * pm)));
        pc += f / rate;
        pm += f * ratio / rate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return s;
}

Signal WhiteNoise(int rate, double seconds, Rng& rng) {
    Signal s = Silence(rate, seconds);
    for (float& x : s.samples) x = float(rng.Bipolar());
    return s;
}

void Percussive(Signal& signal, double attack, double decay) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double t = double(i) / signal.rate;
        // After the attack the gain falls to about 0.37 for every decay seconds, so decay must be
        // above zero. An attack of 0 skips the ramp and its division.
        const double g = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        signal.samples[i] = float(signal.samples[i] * g);
    }
}

// The release starts at hold and reaches zero at hold plus release. Callers whose sound must end
// silent pass the length minus the release.
void ApplyAdsr(Signal& signal, const Adsr& e, double hold) {
    const double attack = std::max(e.attack, 1e-4);
    const double release = std::max(e.release, 1e-4);
    double level = 0.0;  // the level at release time, so a short note releases from where it got to
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double t = double(i) / signal.rate;
        double g;
        if (t < hold) {
            if (t < attack) {
                g = t / attack;
            } else {
                g = e.sustain + (1.0 - e.sustain) * std::exp(-(t - attack) / std::max(e.decay, 1e-4));
            }
            level = g;
        } else {
            // A curved release sounds more natural than a linear one.
            const double u = std::min(1.0, (t - hold) / release);
            // Halfway through the release a quarter of the level is left.
            g = level * (1.0 - u) * (1.0 - u);
        }
        signal.samples[i] = float(signal.samples[i] * g);
    }
}

void Shape(Signal& signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        signal.samples[i] = float(signal.samples[i] * gain(double(i) / signal.rate));
    }
}

void Filter(Signal& signal, FilterType type, const Curve& cutoff, double q) {
    Biquad bq;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        // Redesigning every 16 samples follows any sweep smoothly at a fraction of the cost.
        if (i % 16 == 0) bq.Design(type, cutoff(double(i) / signal.rate), q, signal.rate);
        signal.samples[i] = float(bq.Step(signal.samples[i]));
    }
}

void Filter(Signal& signal, FilterType type, double cutoff, double q) {
    Biquad bq;
    bq.Design(type, cutoff, q, signal.rate);
    for (float& x : signal.samples) x = float(bq.Step(x));
}

// Grows dst when src runs past its end, which is why recipes call Resize afterwards. Samples are
// added one for one without resampling, so both signals must share a rate.
void Mix(Signal& dst, const Signal& src, double gain, double atSeconds) {
    const std::size_t at = SampleCount(dst.rate, atSeconds);
    if (dst.samples.size() < at + src.samples.size()) dst.samples.resize(at + src.samples.size(), 0.0f);
    for (std::size_t i = 0; i < src.samples.size(); ++i) {
        dst.samples[at + i] = float(dst.samples[at + i] + gain * src.samples[i]);
    }
}

void MixWrapped(Signal& loop, const Signal& src, double gain, std::int64_t at) {
    const auto n = std::int64_t(loop.samples.size());
    if (n == 0) return;
    // The % operator keeps the sign, so n is added back: with n = 100, a start of -30 becomes 70.
    // Tails that pass the end carry on at the start, and the loop keeps its length.
    std::int64_t j = ((at % n) + n) % n;
    for (float x : src.samples) {
        loop.samples[std::size_t(j)] = float(loop.samples[std::size_t(j)] + gain * x);
        if (++j == n) j = 0;
    }
}

void Gain(Signal& signal, double gain) {
    for (float& x : signal.samples) x = float(x * gain);
}

double Peak(const Signal& signal) {
    double p = 0.0;
    for (float x : signal.samples) p = std::max(p, double(std::abs(x)));
    return p;
}

void Resize(Signal& signal, double seconds) {
    signal.samples.resize(SampleCount(signal.rate, seconds), 0.0f);
}

// Below the knee nothing changes; above it the curve leaves with the same slope and never passes
// 1. With a knee of 0.8, 1.15 becomes about 0.99. The knee must be below 1.
void SoftLimit(Signal& signal, double knee) {
    for (float& x : signal.samples) {
        const double a = std::abs(x);
        if (a > knee) {
            const double y = knee + (1.0 - knee) * std::tanh((a - knee) / (1.0 - knee));
            x = float(std::copysign(y, x));
        }
    }
}

void RemoveDc(Signal& signal) {
    const double r = 1.0 - kTwoPi * 20.0 / signal.rate;
    double x1 = 0.0;
    double y1 = 0.0;
    for (float& x : signal.samples) {
        const double y = x - x1 + r * y1;
        // The input has to be saved before x is overwritten with the output.
        x1 = x;
        y1 = y;
        x = float(y);
    }
}

void Fade(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t n = signal.samples.size();
    // Each fade is capped at the signal's length; in a very short sound the two overlap and
    // multiply. The first and last samples reach exactly 0.
    const std::size_t in = std::min(n, SampleCount(signal.rate, inSeconds));
    const std::size_t out = std::min(n, SampleCount(signal.rate, outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        signal.samples[i] = float(signal.samples[i] * 0.5 * (1.0 - std::cos(std::numbers::pi * i / in)));
    }
    for (std::size_t i = 0; i < out; ++i) {
        const double g = 0.5 * (1.0 - std::cos(std::numbers::pi * i / out));
        signal.samples[n - 1 - i] = float(signal.samples[n - 1 - i] * g);
    }
}

void Normalise(Signal& signal, double peakDb) {
    const double p = Peak(signal);
    // Silence is left as it is, since there is no peak to divide by.
    if (p > 0.0) Gain(signal, DbToGain(peakDb) / p);
}

Signal FinishEffect(Signal signal, double peakDb) {
    // Nothing above 12 kHz: keeps even the brightest sounds soft on small speakers.
    Filter(signal, FilterType::LowPass, 12000.0);
    // Runs before Fade, because this filter can leave the ends away from zero and the fades must
    // have the last word on them.
    RemoveDc(signal);
    Fade(signal, 0.001, 0.008);
    Normalise(signal, 0.0);
    // Rounds off only the few loudest transients, so the normalised level reflects the body of the sound.
    Gain(signal, 1.15);
    SoftLimit(signal, 0.8);
    // The limiter leaves the peak a little under 1, so a second pass sets the requested level
    // exactly.
    Normalise(signal, peakDb);
    return signal;
}

}  // namespace synth
