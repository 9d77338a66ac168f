/*
 * Moves a kinematic body along a polyline by choosing a velocity for each step. While enabled, the
 * path is registered with PhysicsWorld, whose Simulate calls Drive before the solver; Drive aims
 * at the target point and lets Advance pick the next one once this step will reach it. The
 * position is read from the body afresh each time, so rounding errors do not add up.
 */
#include "engine/physics/KinematicPath.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kArrival = 1.0001f;

}  // namespace

KinematicPath::~KinematicPath() {
    if (registered_) PhysicsWorld::Get().RemovePath(this);
}

void KinematicPath::OnEnable() {
    if (registered_) return;
    PhysicsWorld::Get().AddPath(this);
    registered_ = true;
}

void KinematicPath::OnDisable() {
    if (!registered_) return;
    PhysicsWorld::Get().RemovePath(this);
    registered_ = false;
}

void KinematicPath::SetPath(std::vector<Vec2> points, float speed) {
    points_ = std::move(points);
    // NaN and infinity count as 0 too, which Drive treats as standing still.
    speed_ = std::isfinite(speed) && speed > 0.f ? speed : 0.f;
    target_ = 1;
    forward_ = true;
}

float KinematicPath::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < points_.size(); ++i) length += (points_[i] - points_[i - 1]).Length();
    return length;
}

float KinematicPath::RoundTripTime() const {
    return speed_ > 0.f ? 2.f * Length() / speed_ : 0.f;
}

b2Body* KinematicPath::DrivenBody() const {
    const Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    b2Body* body = rb ? rb->ExistingBody() : nullptr;
    if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) return nullptr;
    return body;
}

void KinematicPath::Drive(float dt) {
    if (points_.size() < 2 || !(speed_ > 0.f)) return;
    b2Body* body = DrivenBody();
    if (!body) return;
    const b2Vec2 toTarget = ToB2(points_[static_cast<std::size_t>(target_)]) - body->GetPosition();
    const float distance = toTarget.Length();
    b2Vec2 velocity;
    // Within a hair of one step's travel counts as arriving: a point a whole number of steps away is
    // reached on time, not one rounding short and a step late.
    if (distance <= speed_ * dt * kArrival) {
        // With speed 2 and dt 0.02 a step covers 0.04; at distance 0.03 the velocity drops to 1.5,
        // landing on the point instead of past it.
        velocity = (1.f / dt) * toTarget;
        Advance();
    } else {
        velocity = (speed_ / distance) * toTarget;
    }
    body->SetAngularVelocity(0.f);
    body->SetLinearVelocity(velocity);
}

void KinematicPath::Advance() {
    // With three points the targets run 1, 2, 1, 0, 1. Drive has already required two points, so
    // the target after a turn stays in range.
    const int last = static_cast<int>(points_.size()) - 1;
    if (forward_ && target_ == last) forward_ = false;
    if (!forward_ && target_ == 0) forward_ = true;
    target_ += forward_ ? 1 : -1;
}

}  // namespace engine
