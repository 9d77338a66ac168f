#pragma once
// The drawable geometry of a closed spline outline, as a spline-shaped sprite draws it:
// - the body: the outline triangulated, uv = local position / fill tile size, so the fill texture
//   repeats in the shape's own space and never stretches with the shape;
// - the edge strip: quads of a fixed thickness along the parts of the outline that face upwards,
//   straddling the outline, uv u running with the arc length (one texture copy per tile length) and
//   v = 0 on the inner side, 1 on the outer. One mesh per edge variant; a piece of the outline takes the
//   variant of the control point its segment starts from. Neighbouring pieces share their joint
//   (mitred), so the strip has no gaps where the variant or the direction changes.
//
// Pure geometry, no renderer. Built once per change of the shape, never per frame.

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Spline.h"

namespace engine {

struct SplineShapeStyle {
    Vec2 fillTileSize{1, 1};            // world size of one copy of the fill texture
    float edgeHeight = 0.5f;            // thickness of the edge strip
    float edgeOutside = 0.5f;           // share of the thickness that lies outside the outline
    std::vector<float> edgeTileLength;  // per edge variant: world length of one texture copy; empty = no edge
    float edgeMaxAngle = 60.f;  // a piece is edged when its outward normal is this close to straight up
    float tolerance = Spline::kDefaultTolerance;
};

struct SplineShapeGeometry {
    Mesh fill;
    std::vector<Mesh> edges;            // one per entry of edgeTileLength
    std::vector<SplineSample> outline;  // the sampled outline the meshes were built from
};

// Rebuilds `out` from a closed spline of at least 3 points (anything less gives empty meshes).
void BuildSplineShapeGeometry(const Spline& spline, const SplineShapeStyle& style, SplineShapeGeometry& out);

}  // namespace engine
