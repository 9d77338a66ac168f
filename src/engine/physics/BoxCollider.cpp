/*
 * Turns a size, offset and edge radius into one four-cornered polygon in body space. The setters
 * clean their input and call GeometryChanged only on a real change, which leads back to
 * BuildShapes while the collider is in the world.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    GeometryChanged();
}

void BoxCollider::SetEdgeRadius(float radius) {
    radius = std::isfinite(radius) && radius > 0.f ? radius : 0.f;
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    GeometryChanged();
}

void BoxCollider::BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const {
    const Vec2 o = Offset(), h = size_ * 0.5f;
    const Vec2 corners[4] = {toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                             toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})};
    // Edge radius 0.1 at scale 2 gives a skin of 0.2; small radii are raised to the default skin.
    const float skin =
        edgeRadius_ > 0.f ? std::max(edgeRadius_ * RadiusScale(toBody), DefaultSkin()) : DefaultSkin();
    AddPolygon(out, corners, 4, skin);
}

}  // namespace engine
