#pragma once
// One block of a level: where it stands, its type and how it is held in place.

#include "engine/core/Math.h"
#include "world/Bisagra.h"
#include "world/CaminoCinematico.h"

namespace Juego1 {

struct PosicionesBloques {
    engine::Vec3 posicionesBloques;        // local position under the block builder's parent
    float rotacionesObjectosZ = 0;         // degrees about z
    bool isKinematic = false;              // pin the block in place with its friction joint
    int tipoDeBloque = 0;                  // index into the block type table (BloquesSo)
    bool congelarRotacionZ = false;        // free to move, but resists turning
    int hingeFrictionRigibodyBloque = -1;  // index of the block of the same level it is glued to; < 0: none
    Bisagra bisagra{};                     // the pin it turns about, if any
    CaminoCinematico camino{};             // the path it moves along, if any
};

}  // namespace Juego1
