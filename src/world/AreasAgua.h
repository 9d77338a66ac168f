#pragma once
// One water area of a level: a box of water whose top edge is its surface.

#include "engine/core/Math.h"

namespace Juego1 {

struct AreasAgua {
    engine::Vec3 posicionAgua;      // local position of the box's centre
    engine::Vec2 tamanoAgua{4, 2};  // width and depth, metres
};

}  // namespace Juego1
