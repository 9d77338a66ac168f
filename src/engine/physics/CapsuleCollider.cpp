#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSlop = 0.005f;  // the solver's linear slop

}  // namespace

void CapsuleCollider::SetSize(Vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    GeometryChanged();
}

void CapsuleCollider::BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const {
    const Vec2 ex{toBody.a, toBody.b}, ey{toBody.c, toBody.d};  // the local axes in body space
    const Vec2 centre = toBody.Apply(Offset());
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    const Vec2 along = (vertical ? ey : ex).Normalized(), across = (vertical ? ex : ey).Normalized();
    const float length = vertical ? size_.y * ey.Length() : size_.x * ex.Length();
    const float width = vertical ? size_.x * ex.Length() : size_.y * ey.Length();
    const float radius = width * 0.5f;
    const float half = length * 0.5f - radius;  // half the straight part
    if (half <= kSlop) {
        AddCircle(out, centre, radius);
        return;
    }
    // A thin core rectangle with a round skin: the solver has no capsule, and a core of width 0 is not
    // a polygon. Its ends are flat over 2 * core, a few percent of the width.
    const float core = std::max(0.05f * radius, kSlop);
    const float skin = radius - core;
    if (skin < DefaultSkin()) {
        const Vec2 l = along * (length * 0.5f), w = across * radius;
        const Vec2 box[4] = {centre - l - w, centre + l - w, centre + l + w, centre - l + w};
        AddPolygon(out, box, 4, DefaultSkin());
        return;
    }
    const Vec2 l = along * (half + core), w = across * core;
    const Vec2 rect[4] = {centre - l - w, centre + l - w, centre + l + w, centre - l + w};
    AddPolygon(out, rect, 4, skin);
}

}  // namespace engine
