#pragma once
// One enemy of a level.

#include "engine/core/Math.h"

namespace Juego1 {

struct PosicionesEnemigos {
    engine::Vec3 posicionesEnemigos;     // local position
    engine::Vec3 sizeEnemigos{1, 1, 1};  // local scale
    int tipoDeEnemigo = 0;               // index into the enemy type table (TiposDeEnemigosSo)
};

}  // namespace Juego1
