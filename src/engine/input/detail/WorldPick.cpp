/*
 * Asks physics for a collider at the point on the masked layers and returns its owner, or null.
 */
#include "engine/input/detail/WorldPick.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine::detail {

GameObject* PickWorldObject(Vec2 worldPoint, std::uint32_t layerMask) {
    Collider* c = Physics::OverlapPoint(worldPoint, layerMask);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace engine::detail
