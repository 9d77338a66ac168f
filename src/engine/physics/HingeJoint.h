#pragma once
// Pins this object's Rigidbody to a connected one (or to the world when none is connected) at one
// anchor point, about which both may turn freely: a pendulum, a swing's rope, a gate's hinge. Optional
// limits hold the relative turn within [lower, upper] degrees, counted from the angle between the two
// bodies when the joint is built. There is no motor. Lifetime and connection as every joint (Joint.h).

#include "engine/core/Math.h"
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  public:
    // World-space point where the joint is built (at the next step); the body's own position when unset.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 worldPoint);
    void ClearAnchor();

    bool UseLimits() const { return useLimits_; }
    float LowerLimit() const { return lower_; }
    float UpperLimit() const { return upper_; }
    // lower > upper swaps them.
    void SetLimits(float lowerDegrees, float upperDegrees);
    void SetUseLimits(bool use);

    // The turn of this body relative to the connected one since the joint was built, degrees (0 with
    // no joint).
    float Angle() const;

  protected:
    b2Joint* Create(b2Body* a, b2Body* b) override;

  private:
    Vec2 anchor_{};
    bool hasAnchor_ = false;
    bool useLimits_ = false;
    float lower_ = 0.f;
    float upper_ = 0.f;
};

}  // namespace engine
