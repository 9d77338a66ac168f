#pragma once
// A capsule collider: a box of the given size whose two ends along the direction are half circles.
// A capsule no longer than it is wide is a circle of its width.

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
  public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

  protected:
    void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const override;

  private:
    Vec2 size_{0.5f, 1.f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
