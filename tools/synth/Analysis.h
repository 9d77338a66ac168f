#pragma once
// Measurements of a rendered asset and the checks every asset must pass: length, level, clipping, DC,
// clean edges for one-shots and a seamless join for loops.

#include <string>
#include <vector>

#include "Catalogue.h"
#include "Wav.h"

namespace synth {

struct Measures {
    double seconds = 0;
    double peakDb = -200;     // relative to full scale
    double rmsDb = -200;      // the whole asset's root-mean-square level, relative to full scale
    std::size_t clipped = 0;  // samples at full scale
    double dc = 0;            // mean, full scale = 1
    double edge = 0;          // the larger of |first| and |last| sample, full scale = 1
    // Loops only: the step from the last sample to the first, and its change of slope, against the
    // largest ones found anywhere inside the track (99.9th percentile), which a seamless join stays within.
    double seamStep = 0, typicalStep = 0;
    double seamBend = 0, typicalBend = 0;
};

Measures Measure(const Pcm& pcm);

// Empty when the asset passes; otherwise one line per fault.
std::vector<std::string> Problems(const Asset& asset, const Pcm& pcm, const Measures& m);

}  // namespace synth
