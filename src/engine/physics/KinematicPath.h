#pragma once
// Drives this object's kinematic Rigidbody back and forth along a polyline at a constant speed. Before
// every physics step it sets the body's velocity towards the point it is heading to (just enough to
// reach it within the step when it is nearer than a step's travel, and then it heads to the following
// one), so contacts see the body's true motion and a run replays bit for bit. At either end of the
// line it turns back. The body does not turn. The game places the body on the first point; the body
// then heads to the second.
//
// Does nothing while disabled, on an inactive object, or when the body is not kinematic. A path whose
// body sweeps past no dynamic body does not keep the world from rest (Physics::AwakeBodies): nothing
// it can reach is there to be pushed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class KinematicPath : public Component {
  public:
    ~KinematicPath() override;

    const std::vector<Vec2>& Points() const { return points_; }
    float Speed() const { return speed_; }
    // World-space points (at least 2 for any motion) and speed in metres per second (<= 0: still).
    // Starts the trip again: from the first point towards the second.
    void SetPath(std::vector<Vec2> points, float speed);
    // The point the body is heading to, and whether it goes towards the last point.
    int Target() const { return target_; }
    bool Forward() const { return forward_; }
    // Length of the line, and the time of one trip there and back.
    float Length() const;
    float RoundTripTime() const;

    // Engine internals: the world calls Drive before each step; the body it drives, if any.
    void Drive(float dt);
    b2Body* DrivenBody() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Advance();

    std::vector<Vec2> points_;
    float speed_ = 0.f;
    int target_ = 1;
    bool forward_ = true;
    bool registered_ = false;
};

}  // namespace engine
