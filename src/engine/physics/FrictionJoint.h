#pragma once
// Resists relative motion between this object's Rigidbody and a connected one (or the world when none
// is connected), up to a maximum force and torque: both at 1e6 pin a body in place, force 0 with torque
// 1e6 lets it slide and fall without turning. The two joined bodies do not collide with each other.
// Needs a Rigidbody on its object when it is enabled; the joint exists while the component is enabled
// on an active object. If the connected body's object is deactivated the joint rests; if it is
// destroyed the joint holds against the world.

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

class b2Joint;

namespace engine {

class Rigidbody;

class FrictionJoint : public Component {
  public:
    ~FrictionJoint() override;

    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float force);  // negative values count as 0
    float MaxTorque() const { return maxTorque_; }
    void SetMaxTorque(float torque);

    // Engine internals: the world builds requested joints before a step; a body of the joint was
    // destroyed and took the joint with it.
    void Build();
    void ForgetJoint() { joint_ = nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DestroyJoint();

    b2Joint* joint_ = nullptr;
    bool live_ = false;  // between OnEnable and OnDisable
    ObjectRef<Rigidbody> connected_;
    float maxForce_ = 0.f;
    float maxTorque_ = 0.f;
};

}  // namespace engine
