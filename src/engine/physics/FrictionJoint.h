#pragma once
// Resists relative motion between this object's Rigidbody and a connected one (or the world when none
// is connected), up to a maximum force and torque: both at 1e6 pin a body in place, force 0 with torque
// 1e6 lets it slide and fall without turning. Lifetime and connection as every joint (Joint.h).

#include "engine/physics/Joint.h"

namespace engine {

class FrictionJoint : public Joint {
  public:
    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float force);  // negative values count as 0
    float MaxTorque() const { return maxTorque_; }
    void SetMaxTorque(float torque);

  protected:
    b2Joint* Create(b2Body* a, b2Body* b) override;

  private:
    float maxForce_ = 0.f;
    float maxTorque_ = 0.f;
};

}  // namespace engine
