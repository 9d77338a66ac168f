/*
 * Holds a polyline and passes its segments to AddEdge in body space. SetPoints calls
 * GeometryChanged even for an equal list; fewer than two usable points give no shape.
 */
#include "engine/physics/EdgeCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinSegment = 0.005f;

}  // namespace

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0.f}, {0.5f, 0.f}} {}

void EdgeCollider::SetPoints(std::span<const Vec2> points) {
    points_.clear();
    for (Vec2 p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) points_.push_back(p);
    GeometryChanged();
}

void EdgeCollider::SetEdgeRadius(float radius) {
    radius = std::isfinite(radius) && radius > 0.f ? radius : 0.f;
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    GeometryChanged();
}

void EdgeCollider::BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const {
    const float skin =
        edgeRadius_ > 0.f ? std::max(edgeRadius_ * RadiusScale(toBody), DefaultSkin()) : DefaultSkin();
    const Vec2 o = Offset();
    bool have = false;
    Vec2 last{};
    for (Vec2 p : points_) {
        const Vec2 q = toBody.Apply(p + o);
        if (!have) {
            last = q;
            have = true;
        } else if ((q - last).SqrLength() >= kMinSegment * kMinSegment) {
            AddEdge(out, last, q, skin);
            // Moves on only past points far enough away, measured after scaling: of x = 0, 0.003
            // and 0.006 the middle one is skipped, leaving one segment from 0 to 0.006.
            last = q;
        }
    }
}

}  // namespace engine
