/*
 * Samples go in, fault messages come out. Measure makes one pass over the 16-bit samples for
 * level, clipping and mean, then a second pass over neighbouring samples for the loop figures.
 * Problems compares those figures with the limits of the asset's kind and runs every applicable
 * check, so one call can report several faults. It needs the Measures taken from the same Pcm,
 * because only the rate is read from the Pcm itself.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace synth {

namespace {

constexpr double kFull = 32768.0;
constexpr double kMaxDc = 0.002;    // about -54 dBFS
constexpr double kMaxEdge = 0.003;  // a one-shot starting or ending above this clicks

// Takes its own copy because nth_element reorders the values. With 100 values k is 99, the
// largest; with 10,500 it is 10,489, which leaves ten at or above the result.
double Percentile999(std::vector<double> v) {
    if (v.empty()) return 0.0;
    const std::size_t k = std::min(v.size() - 1, std::size_t(double(v.size()) * 0.999));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[160];
    // Arguments beyond those the format uses are ignored, and longer text is cut to fit the
    // buffer.
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

Measures Measure(const Pcm& pcm) {
    Measures m;
    const std::size_t n = pcm.samples.size();
    if (n == 0 || pcm.rate <= 0) return m;
    m.seconds = double(n) / pcm.rate;
    double peak = 0.0;
    double sum = 0.0, squares = 0.0;
    for (std::int16_t s : pcm.samples) {
        peak = std::max(peak, std::abs(double(s)));
        sum += s;
        squares += double(s) * s;
        // Counts both -32768 and -32767, so the two polarities are treated alike.
        if (s >= 32767 || s <= -32767) ++m.clipped;
    }
    // Silence has no logarithm, so it reports -200 instead. A peak of 16384 is half of full scale,
    // about -6.02 dB.
    m.peakDb = peak > 0 ? 20.0 * std::log10(peak / kFull) : -200.0;
    m.dc = sum / double(n) / kFull;
    const double rms = std::sqrt(squares / double(n));
    m.rmsDb = rms > 0 ? 20.0 * std::log10(rms / kFull) : -200.0;
    auto x = [&](std::size_t i) { return double(pcm.samples[i % n]) / kFull; };
    m.edge = std::max(std::abs(x(0)), std::abs(x(n - 1)));
    // A second difference needs three samples; shorter input leaves the step and bend fields at 0.
    if (n >= 3) {
        std::vector<double> steps;
        std::vector<double> bends;
        steps.reserve(n);
        bends.reserve(n);
        for (std::size_t i = 0; i + 2 < n; ++i) {
            steps.push_back(std::abs(x(i + 1) - x(i)));
            bends.push_back(std::abs(x(i + 2) - 2.0 * x(i + 1) + x(i)));
        }
        m.typicalStep = Percentile999(std::move(steps));
        m.typicalBend = Percentile999(std::move(bends));
        m.seamStep = std::abs(x(0) - x(n - 1));
        // The two second differences that straddle the join: (n-2, n-1, 0) and (n-1, 0, 1).
        m.seamBend =
            std::max(std::abs(x(0) - 2.0 * x(n - 1) + x(n - 2)), std::abs(x(1) - 2.0 * x(0) + x(n - 1)));
    }
    return m;
}

std::vector<std::string> Problems(const Asset& asset, const Pcm& pcm, const Measures& m) {
    const Limits lim = LimitsOf(asset.kind);
    std::vector<std::string> out;
    if (pcm.rate != lim.rate) out.push_back(Format("rate %.0f Hz, expected %.0f Hz", pcm.rate, lim.rate));
    if (m.seconds < lim.minSeconds || m.seconds > lim.maxSeconds) {
        out.push_back(Format("length %.3f s outside %.3f-%.3f s", m.seconds, lim.minSeconds, lim.maxSeconds));
    }
    if (m.peakDb < lim.minPeakDb || m.peakDb > lim.maxPeakDb)
        out.push_back(
            Format("peak %.2f dBFS outside %.0f to %.0f dBFS", m.peakDb, lim.minPeakDb, lim.maxPeakDb));
    if (m.clipped > 0) out.push_back(Format("%.0f clipped samples", double(m.clipped)));
    if (std::abs(m.dc) > kMaxDc) out.push_back(Format("DC offset %.5f (limit %.4f)", m.dc, kMaxDc));
    // A loop may start and end away from zero, since its end runs into its start; only the join
    // matters. A one-shot has silence on both sides, so its edges are checked instead.
    if (lim.loops) {
        if (m.seamStep > m.typicalStep) {
            out.push_back(Format("loop seam jumps %.4f, larger than the track's own steps (%.4f)", m.seamStep,
                                 m.typicalStep));
        }
        if (m.seamBend > m.typicalBend) {
            out.push_back(Format("loop seam bends %.4f, more than the track's own bends (%.4f)", m.seamBend,
                                 m.typicalBend));
        }
    } else if (m.edge > kMaxEdge) {
        out.push_back(Format("starts or ends at %.4f, not at silence", m.edge));
    }
    return out;
}

}  // namespace synth
