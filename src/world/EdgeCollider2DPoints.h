#pragma once
// One invisible ground or wall polyline of a level.

#include <vector>

#include "engine/core/Math.h"

namespace Juego1 {

struct EdgeCollider2DPoints {
    // Points in the edge colliders' object space, which sits at the world origin. At least two, and
    // consecutive points apart (the loader checks), so every segment has a direction.
    std::vector<engine::Vec2> colliderEdges;
};

}  // namespace Juego1
