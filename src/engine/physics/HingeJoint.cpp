/*
 * Stores the anchor and the limits, the latter in degrees and turned into radians wherever they
 * reach Box2D. Limit changes go straight to a built joint, while an anchor change asks for a new
 * joint through Rebuild, because Create alone uses the anchor. Settings made with no joint built
 * wait in the fields until Create reads them.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

}  // namespace

void HingeJoint::SetAnchor(Vec2 worldPoint) {
    anchor_ = worldPoint;
    hasAnchor_ = true;
    Rebuild();
}

void HingeJoint::ClearAnchor() {
    hasAnchor_ = false;
    Rebuild();
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
    lower_ = std::min(lowerDegrees, upperDegrees);
    upper_ = std::max(lowerDegrees, upperDegrees);
    // SetLimits(30, -30) stores -30 and 30 and passes about -0.524 and 0.524 radians.
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->SetLimits(lower_ * kRadians, upper_ * kRadians);
}

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(use);
}

float HingeJoint::Angle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() / kRadians : 0.f;
}

b2Joint* HingeJoint::Create(b2Body* a, b2Body* b) {
    // Body A is the connected one (or the world), so the joint's angle is this body's turn against it.
    b2RevoluteJointDef def;
    def.Initialize(b, a, hasAnchor_ ? ToB2(anchor_) : a->GetPosition());
    def.enableLimit = useLimits_;
    def.lowerAngle = lower_ * kRadians;
    def.upperAngle = upper_ * kRadians;
    def.enableMotor = false;
    def.collideConnected = false;
    // Cast to Joint* first: SayGoodbye reads the pointer back as exactly that type.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(static_cast<Joint*>(this));
    return PhysicsWorld::Get().World().CreateJoint(&def);
}

}  // namespace engine
