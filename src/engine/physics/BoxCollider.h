#pragma once
// A box collider: size in the object's local units, centred on the offset; an edge radius rounds the
// corners and grows the box by that much on every side.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec2 Size() const { return size_; }
    // A box with a vanishing side has no shape.
    void SetSize(Vec2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const override;

  private:
    Vec2 size_{1.f, 1.f};
    float edgeRadius_ = 0.f;
};

}  // namespace engine
