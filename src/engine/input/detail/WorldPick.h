#pragma once
// The world half of the event system's hit test: which object's collider is at a world point.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

namespace detail {

// The object owning the topmost collider (triggers included) that holds the point, among objects
// whose layer is in the mask; nullptr when none.
GameObject* PickWorldObject(Vec2 worldPoint, std::uint32_t layerMask);

}  // namespace detail
}  // namespace engine
