#pragma once
// An edge collider: an open polyline in the object's local space, solid from both sides, thickened by
// the edge radius (ground and walls). Consecutive points closer than 5 mm make no segment.

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class EdgeCollider : public Collider {
  public:
    EdgeCollider();
    const std::vector<Vec2>& Points() const { return points_; }
    // Non-finite points are left out.
    void SetPoints(std::span<const Vec2> points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const override;

  private:
    std::vector<Vec2> points_;
    float edgeRadius_ = 0.f;
};

}  // namespace engine
