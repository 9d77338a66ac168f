#pragma once
// A polygon collider: any simple polygon (convex or not, either winding) in the object's local space.
// It is split into convex pieces of at most 8 vertices; points that make no area give no shape, and a
// self-crossing outline still gives some shape near it rather than none.

#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PolygonDecomposition.h"

namespace engine {

class PolygonCollider : public Collider {
  public:
    PolygonCollider();
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::span<const Vec2> points);

  protected:
    void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const override;

  private:
    std::vector<Vec2> points_;
    std::vector<ConvexPiece> pieces_;  // decomposition of points_, in local space
};

}  // namespace engine
