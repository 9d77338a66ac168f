#pragma once
// The scenery of one map: background, grass strip and weather, and the map's other looks (time of day,
// weather) that its levels take in turn. Sprites are asset paths relative to assets/.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "world/TipoDeParticulas.h"

namespace Juego1 {

// Start size of a particle: a random value between min and max (equal values give a constant).
struct MinMaxCurve {
    float min = 1;
    float max = 1;
};

// Another look of a map: its own background picture and weather, and a tint over the grass strips.
// Scenery only: nothing of it reaches the physics.
struct VarianteFondo {
    std::string nombre;  // "atardecer", "tormenta", ...
    std::string fondos;
    TipoDeParticulas tipoDeParticulas = TipoDeParticulas::ParticulaHoja;
    std::string _spriteParticula;
    MinMaxCurve minMaxCurve;
    engine::Color tinte{1, 1, 1, 1};
};

struct FondosSpritesSO {
    std::string fondos;      // background picture
    float alturaOffset = 0;  // the environment shader's height offset (its value 1)
    std::string grass;       // grass strip repeated along the bottom
    float posicionY = 0;     // local y of the grass strips
    TipoDeParticulas tipoDeParticulas = TipoDeParticulas::ParticulaHoja;
    std::string _spriteParticula;     // leaf sprite; only the leaves use it, empty allowed for rain and snow
    MinMaxCurve minMaxCurve;          // start size of the leaves
    engine::Color tinte{1, 1, 1, 1};  // over the grass strips
    std::vector<VarianteFondo> variantes;  // the map's other looks; variant 0 is the fields above

    int Variantes() const { return 1 + static_cast<int>(variantes.size()); }
    // The map in variant `v` (0, or out of range: its own look).
    FondosSpritesSO EnVariante(int v) const;
};

// The variant of the level at place `lugar` (0-based within its map) among `cantidad`: every level steps
// on to the next, and each run of `cantidad` levels starts one further, so the order changes along the
// map. With three or more two consecutive levels never share one.
int VarianteDeLugar(int lugar, int cantidad);

}  // namespace Juego1
