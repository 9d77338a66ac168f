/*
 * Chooses which look a level takes and lays that look over a copy of the map's scenery.
 */
#include "world/FondosSpritesSO.h"

namespace Juego1 {

FondosSpritesSO FondosSpritesSO::EnVariante(int v) const {
    FondosSpritesSO f = *this;
    f.variantes.clear();
    if (v < 1 || v > static_cast<int>(variantes.size())) return f;
    const VarianteFondo& o = variantes[static_cast<std::size_t>(v - 1)];
    f.fondos = o.fondos;
    f.tipoDeParticulas = o.tipoDeParticulas;
    f._spriteParticula = o._spriteParticula;
    f.minMaxCurve = o.minMaxCurve;
    f.tinte = o.tinte;
    return f;
}

int VarianteDeLugar(int lugar, int cantidad) {
    if (cantidad <= 1 || lugar < 0) return 0;
    // With three looks, places 0 to 5 give 0, 1, 2, 1, 2, 0.
    return (lugar + lugar / cantidad) % cantidad;
}

}  // namespace Juego1
