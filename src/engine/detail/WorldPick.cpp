/*
 * Returns the object that owns the collider found at a world point on the masked layers, or null.
 */
#include "engine/detail/WorldPick.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine::detail {

GameObject* PickWorldObject(Vec2 worldPoint, std::uint32_t layerMask) {
    Collider* c = Physics::OverlapPoint(worldPoint, layerMask);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace engine::detail
