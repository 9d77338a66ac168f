#pragma once
// One collectible of a level; its index in the level's array is its index in the saved collectible record.

#include "engine/core/Math.h"

namespace Juego1 {

struct PosicionesObjectosExtras {
    engine::Vec3 posicionesObjectosExtras;  // local position
    int tipoDeObjectosExtras = 0;           // index into the collectible type table (ObjectosExtrasSo)
};

}  // namespace Juego1
