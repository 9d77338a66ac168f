/*
 * Keeps the force and torque caps in the component, so they outlast any single Box2D joint: a
 * setter passes the new cap to the joint if one is built, and Create copies both into the next
 * one.
 */
#include "engine/physics/FrictionJoint.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

float NonNegative(float v) {
    // Infinity also becomes 0: no resistance, not unlimited resistance.
    return std::isfinite(v) && v > 0.f ? v : 0.f;
}

}  // namespace

void FrictionJoint::SetMaxForce(float force) {
    maxForce_ = NonNegative(force);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxForce(maxForce_);
}

void FrictionJoint::SetMaxTorque(float torque) {
    maxTorque_ = NonNegative(torque);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxTorque(maxTorque_);
}

b2Joint* FrictionJoint::Create(b2Body* a, b2Body* b) {
    b2FrictionJointDef def;
    def.Initialize(a, b, a->GetPosition());
    def.maxForce = maxForce_;
    def.maxTorque = maxTorque_;
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(static_cast<Joint*>(this));
    return PhysicsWorld::Get().World().CreateJoint(&def);
}

}  // namespace engine
