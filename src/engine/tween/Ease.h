#pragma once
// Easing curves for tweens: map a tween's linear progress in [0, 1] to the eased progress.
// Every curve starts exactly at 0 and ends exactly at 1; Back and Elastic overshoot in between.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
constexpr Ease kDefaultEase = Ease::OutQuad;

// t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// The enumerator's own name ("OutQuad"), for authored content. Unknown names give nullopt.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
