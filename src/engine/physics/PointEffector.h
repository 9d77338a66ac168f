#pragma once
// Pushes bodies radially away from its object's position (a blast). Every step, each dynamic body with
// a collider overlapping one of this object's colliders marked UsedByEffector is pushed once, at its
// centre of mass, with a force of magnitude
//     ForceMagnitude                         (Falloff::Constant)
//     ForceMagnitude / (d * DistanceScale)   (Falloff::InverseLinear)
//     ForceMagnitude / (d * DistanceScale)^2 (Falloff::InverseSquared)
// where d is the distance from the effector's position to the body's centre of mass (scaled distances
// below 0.1 count as 0.1); a negative magnitude pulls. Drag and AngularDrag damp the velocities of the
// bodies inside, per second, like a body's own drag. All values are authored; the effector does nothing
// while disabled or on an inactive object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class EffectorFalloff { Constant, InverseLinear, InverseSquared };

class PointEffector : public Component {
  public:
    ~PointEffector() override;

    float forceMagnitude = 0.f;
    EffectorFalloff falloff = EffectorFalloff::InverseSquared;
    float distanceScale = 1.f;
    float drag = 0.f;
    float angularDrag = 0.f;

    // Engine internal: the world calls this before each step.
    void Apply(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Push(b2Body& body, Vec2 centre, float dt) const;

    bool registered_ = false;
};

}  // namespace engine
