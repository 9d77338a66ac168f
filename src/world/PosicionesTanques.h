#pragma once
// One explosive tank of a level. Tanks have no type table.

#include "engine/core/Math.h"
#include "world/CaminoCinematico.h"

namespace Juego1 {

struct PosicionesTanques {
    engine::Vec3 posicionesTanques;  // local position
    float rotacionTanques = 0;       // degrees about z
    bool isKinematic = false;        // the tank's body does not fall
    CaminoCinematico camino{};       // the path it moves along (kinematic then), if any
};

}  // namespace Juego1
