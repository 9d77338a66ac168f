#pragma once
// Where text sits in its box (UI text) or around its object's position (world labels).

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left / lower, 1 centre / middle, 2 right / upper.
constexpr int HorizontalIndex(TextAlignment a) {
    return static_cast<int>(a) % 3;
}
constexpr int VerticalIndex(TextAlignment a) {
    return 2 - static_cast<int>(a) / 3;
}

}  // namespace engine
