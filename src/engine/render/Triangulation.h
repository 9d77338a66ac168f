#pragma once
// Triangulation of a simple polygon (monotone pieces, then their chains), for filling closed outlines
// (spline terrain).

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Signed area: positive when the outline winds counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

// Replaces `indices` with triangles (three indices into `polygon` each, counter-clockwise) that cover
// the polygon exactly. The outline may wind either way; collinear and repeated points add no triangle.
// A self-crossing outline still ends, always bounded (at most n - 2 triangles), but then only
// approximates the shape. O(n log n) in the point count.
void Triangulate(std::span<const Vec2> polygon, std::vector<int>& indices);

}  // namespace engine
