/*
 * Keeps an outline together with its convex pieces, so the decomposition runs when the points
 * change and not each time BuildShapes turns the pieces into body-space polygons.
 */
#include "engine/physics/PolygonCollider.h"

namespace engine {

PolygonCollider::PolygonCollider() {
    const Vec2 square[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    SetPoints(square);
}

void PolygonCollider::SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    pieces_ = DecomposePolygon(points_);
    GeometryChanged();
}

void PolygonCollider::BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const {
    const Vec2 o = Offset();
    for (const ConvexPiece& piece : pieces_) {
        Vec2 p[8];
        // The offset is added before the transform, so it is carried through toBody like the
        // points.
        for (int i = 0; i < piece.count; ++i) p[i] = toBody.Apply(piece.points[static_cast<size_t>(i)] + o);
        AddPolygon(out, p, piece.count, DefaultSkin());
    }
}

}  // namespace engine
