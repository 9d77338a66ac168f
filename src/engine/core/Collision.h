#pragma once
// What a component learns when one of its object's colliders starts touching another (delivered by the
// physics world after the step, see Physics.h). The pointers are valid for the duration of the call;
// keep an ObjectRef to hold on to the other object longer.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other object's collider
    GameObject* gameObject = nullptr;  // the other object
    Rigidbody* rigidbody = nullptr;    // the body the other collider is attached to, null when it has none
    Collider* ownCollider = nullptr;   // the receiving object's collider that was touched
    // Velocity of the other body relative to the receiver's body at the contact point, taken before the
    // contact was resolved (a ball dropped from h reports about sqrt(2 g h)).
    Vec2 relativeVelocity;
    // Unit contact normal pointing from the other collider towards the receiver's.
    Vec2 normal;
    int contactCount = 0;  // 1 or 2
    std::array<Vec2, 2> contacts{};
};

}  // namespace engine
