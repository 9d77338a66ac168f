#pragma once
// Splits a simple polygon into convex pieces for the solver: ear clipping, then merging neighbouring
// pieces while the result stays convex and small enough (Hertel-Mehlhorn).

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ConvexPiece {
    int count = 0;                 // 3..8
    std::array<Vec2, 8> points{};  // counter-clockwise
};

// Input may wind either way and may repeat points; non-finite points are dropped and only the first
// kMaxPolygonPoints are used (the work grows with the cube of the count). A self-crossing outline is
// clipped anyway, so it still yields pieces. maxVertices is clamped to 3..8.
constexpr int kMaxPolygonPoints = 256;
std::vector<ConvexPiece> DecomposePolygon(std::span<const Vec2> points, int maxVertices = 8);

}  // namespace engine
