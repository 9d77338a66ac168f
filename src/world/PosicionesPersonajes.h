#pragma once
// One character of a level's queue. The last entry of a level's array is shot first.

#include "engine/core/Math.h"
#include "world/TipoPersonaje.h"

namespace Juego1 {

struct PosicionesPersonajes {
    engine::Vec2 posicionPersonaje;  // where the character waits
    TipoPersonaje tipoPersonaje = TipoPersonaje::PajaroAmarillo;
};

}  // namespace Juego1
