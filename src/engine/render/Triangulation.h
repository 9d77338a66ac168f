#pragma once
// Triangulation of a simple polygon by ear clipping, for filling closed outlines (spline terrain).

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Signed area: positive when the outline winds counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

// Replaces `indices` with triangles (three indices into `polygon` each, counter-clockwise) that cover
// the polygon exactly. The outline may wind either way; collinear and repeated points add no triangle.
// A self-crossing outline is still clipped to the end, so the result is always bounded (at most n - 2
// triangles) but then only approximates the shape. Each ear asks only the reflex corners bucketed near
// it, so the work grows about linearly with the point count for the outlines terrain makes.
void Triangulate(std::span<const Vec2> polygon, std::vector<int>& indices);

}  // namespace engine
