#pragma once
// The scenery of one map: background, grass strip and weather. Sprites are asset paths relative to assets/.

#include <string>

#include "world/TipoDeParticulas.h"

namespace Juego1 {

// Start size of a particle: a random value between min and max (equal values give a constant).
struct MinMaxCurve {
    float min = 1;
    float max = 1;
};

struct FondosSpritesSO {
    std::string fondos;      // background picture
    float alturaOffset = 0;  // the environment shader's height offset (its value 1)
    std::string grass;       // grass strip repeated along the bottom
    float posicionY = 0;     // local y of the grass strips
    TipoDeParticulas tipoDeParticulas = TipoDeParticulas::ParticulaHoja;
    std::string _spriteParticula;  // leaf sprite; only the leaves use it, empty allowed for rain and snow
    MinMaxCurve minMaxCurve;       // start size of the leaves
};

}  // namespace Juego1
