/*
 * Converts between decibel levels and linear gains; both range checks are negated comparisons, so
 * a NaN input takes the silence branch.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToLinear(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0.f;
    return std::pow(10.f, std::min(decibels, kMaxDecibels) / 20.f);
}

float LinearToDecibels(float gain) {
    if (!(gain > 0.f)) return kSilenceDecibels;
    return std::clamp(20.f * std::log10(gain), kSilenceDecibels, kMaxDecibels);
}

}  // namespace engine
