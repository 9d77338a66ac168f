#pragma once
// One interactive grass tuft of a level.

#include "engine/core/Math.h"

namespace Juego1 {

struct PosicionesGrassInteractive {
    engine::Vec3 posicionesGrassInteractive;  // local position
    float rotacionZ = 0;                      // degrees about z
    int tipoGrassInteractive = 0;             // index into the grass type table (TiposDeGrassInteractive)
    engine::Color colorSpriteRender;          // tint of the tuft and colour of its burst, components 0..1
};

}  // namespace Juego1
