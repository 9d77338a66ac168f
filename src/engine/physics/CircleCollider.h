#pragma once
// A circle collider: radius in the object's local units, scaled by the larger of its x/y scales.

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
  public:
    float Radius() const { return radius_; }
    // Negative or non-finite radii count as 0 (a point that still senses overlaps).
    void SetRadius(float radius);

  protected:
    void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
