#pragma once
// One balloon of a level.

#include "engine/core/Math.h"

namespace Juego1 {

struct PosicionesGlobos {
    engine::Vec3 posicionesGlobos;  // local position
    int tipoDeGlobo = 0;            // index into the balloon type table (GlobosSo)
};

}  // namespace Juego1
