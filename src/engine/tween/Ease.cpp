/*
 * Computes the easing curves and converts between curves and their names. EaseValue settles both
 * ends itself and then picks a formula; the in-out variants other than sine come from InOut fed
 * with an "in" formula, and the bounces all derive from OutBounce. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets the overshoot of the Back curves: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// Larger because InOut halves its curve: a dip of about -0.2 becomes -0.1 again.
constexpr float kBackInOut = kBack * 1.525f;
// With 10 * t inside the sine, one full swing lasts 0.3 of the tween.
constexpr float kElastic = 2.f * kPi / 3.f;
// One swing takes 0.45 of each half, so 0.225 of the whole tween.
constexpr float kElasticInOut = 2.f * kPi / 4.5f;

// Four parabolas with low points 0, 0.75, 0.9375 and 0.984375. Because n equals d * d,
// neighbouring arcs meet at exactly 1 on paper. For t = 0.5 the second arc applies: t becomes
// -0.04545 and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In/out built from the "in" curve: first half accelerates, second half mirrors it.
template <class In>
float InOut(float t, In in) {
    // With x * x and t = 0.75, in(0.5) is 0.25 and the result is 1 - 0.125 = 0.875. The halves
    // join at 0.5 as long as in(1) is 1.
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

// Expects n of at least 1; anything lower returns t unchanged.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

// Indexed by the enum's value, so the order here must follow the declaration of Ease.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    // Some formulas miss their ends, so these are fixed here: InExpo would give 2^-10 at t = 0.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(kPi * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1.f - Power(1.f - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1.f - Power(1.f - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1.f - Power(1.f - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            return std::exp2(10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::exp2(10.f * x - 10.f); });
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1.f - std::sqrt(1.f - x * x); });
        case Ease::InBack:
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return (kBackInOut + 1.f) * x * x * x - kBackInOut * x * x; });
        case Ease::InElastic:
            // The phase 10.75 makes the sine -1 at t = 1, so the curve arrives at 1; 11.125 does
            // the same for the in-out period.
            return -std::exp2(10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * kElastic) + 1.f;
        case Ease::InOutElastic:
            return InOut(t, [](float x) {
                return -std::exp2(10.f * x - 10.f) * std::sin((10.f * x - 11.125f) * kElasticInOut);
            });
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.f - OutBounce(1.f - x); });
    }
    // Reached for a value outside the enum, which then acts as Linear.
    return t;
}

// The views refer to string literals and stay valid for the whole run; an out-of-range value gives
// an empty one.
std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view{};
}

// Matches the exact spelling, including case, by a linear scan.
std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
