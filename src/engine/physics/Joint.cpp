/*
 * Ties the life of a Box2D joint to its component. Enabling or changing the connected body only
 * queues a request with PhysicsWorld, which calls Build before a step; disabling and destruction
 * withdraw the request and destroy the joint at once.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    PhysicsWorld::Get().CancelJoint(this);
    DestroyJoint();
}

void Joint::OnEnable() {
    live_ = true;
    PhysicsWorld::Get().RequestJoint(this);
}

void Joint::OnDisable() {
    live_ = false;
    PhysicsWorld::Get().CancelJoint(this);
    DestroyJoint();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = body ? ObjectRef<Rigidbody>::Of(*body) : ObjectRef<Rigidbody>{};
    // Anchors are taken where the bodies stand at the next step, after the game has placed them.
    Rebuild();
}

void Joint::Rebuild() {
    if (live_) PhysicsWorld::Get().RequestJoint(this);
}

void Joint::Build() {
    // The old joint goes first, so a repeated build does not leave two behind.
    DestroyJoint();
    if (!live_) return;
    Rigidbody* own = gameObject().GetComponent<Rigidbody>();
    if (!own) return;
    Rigidbody* other = connected_.Get();
    b2Body* a = own->Body();
    b2Body* b = other ? other->Body() : PhysicsWorld::Get().Ground();
    if (a == b) return;
    joint_ = Create(a, b);
}

void Joint::DestroyJoint() {
    // Also null after ForgetJoint, when Box2D already destroyed the joint along with a body.
    if (!joint_) return;
    b2Joint* j = joint_;
    joint_ = nullptr;
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
    PhysicsWorld::Get().World().DestroyJoint(j);
}

}  // namespace engine
