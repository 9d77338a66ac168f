/*
 * Keeps a cleaned radius and emits one circle at the transformed offset: radius 0.5 under scales 2
 * and 3 becomes 1.5.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace engine {

void CircleCollider::SetRadius(float radius) {
    radius = std::isfinite(radius) && radius > 0.f ? radius : 0.f;
    if (radius == radius_) return;
    radius_ = radius;
    GeometryChanged();
}

void CircleCollider::BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const {
    AddCircle(out, toBody.Apply(Offset()), radius_ * RadiusScale(toBody));
}

}  // namespace engine
