/*
 * Manages a solver joint whose creation is deferred: enabling the component or changing the
 * connected body calls RequestJoint, and Build later makes the joint. Disabling cancels the
 * request and destroys the joint. Limits go straight to an existing joint and are also kept in
 * fields for the next Build.
 */
#include "engine/physics/FrictionJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

float NonNegative(float v) {
    return std::isfinite(v) && v > 0.f ? v : 0.f;
}

}  // namespace

FrictionJoint::~FrictionJoint() {
    PhysicsWorld::Get().CancelJoint(this);
    DestroyJoint();
}

void FrictionJoint::OnEnable() {
    live_ = true;
    PhysicsWorld::Get().RequestJoint(this);
}

void FrictionJoint::OnDisable() {
    live_ = false;
    PhysicsWorld::Get().CancelJoint(this);
    DestroyJoint();
}

void FrictionJoint::SetConnectedBody(Rigidbody* body) {
    connected_ = body ? ObjectRef<Rigidbody>::Of(*body) : ObjectRef<Rigidbody>{};
    // Anchors are taken where the bodies stand at the next step, after the game has placed them.
    if (live_) PhysicsWorld::Get().RequestJoint(this);
}

void FrictionJoint::SetMaxForce(float force) {
    maxForce_ = NonNegative(force);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxForce(maxForce_);
}

void FrictionJoint::SetMaxTorque(float torque) {
    maxTorque_ = NonNegative(torque);
    if (joint_) static_cast<b2FrictionJoint*>(joint_)->SetMaxTorque(maxTorque_);
}

void FrictionJoint::Build() {
    // A request can come while a joint exists, so the old one goes first; otherwise both would
    // act.
    DestroyJoint();
    if (!live_) return;
    Rigidbody* own = gameObject().GetComponent<Rigidbody>();
    if (!own) return;
    Rigidbody* other = connected_.Get();
    b2Body* a = own->Body();
    b2Body* b = other ? other->Body() : PhysicsWorld::Get().Ground();
    // A body connected to itself gets no joint, as the solver needs two different bodies.
    if (a == b) return;
    b2FrictionJointDef def;
    def.Initialize(a, b, a->GetPosition());
    def.maxForce = maxForce_;
    def.maxTorque = maxTorque_;
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = PhysicsWorld::Get().World().CreateJoint(&def);
}

void FrictionJoint::DestroyJoint() {
    if (!joint_) return;
    b2Joint* j = joint_;
    joint_ = nullptr;
    // Wakes both bodies because a sleeping one would not notice that its hold is gone.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    PhysicsWorld::Get().World().DestroyJoint(j);
}

}  // namespace engine
