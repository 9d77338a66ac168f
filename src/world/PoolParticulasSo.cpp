/*
 * Plays a pooled effect at a position, optionally giving the slot about to be used a sprite first.
 */
#include "world/PoolParticulasSo.h"

#include "engine/render/ParticleSystem.h"

namespace Juego1 {

void PoolParticulasSo::Particula(engine::Vec2 posicion, int indexSprite) {
    if (_objectos.empty()) return;
    engine::ParticleSystem* slot = _objectos[static_cast<std::size_t>(_index)];
    // An index outside the table leaves the slot's current sprite.
    if (indexSprite >= 0 && indexSprite < static_cast<int>(_spriteParticula.size()))
        slot->SetSprite(_spriteParticula[static_cast<std::size_t>(indexSprite)]);
    Enqueue(posicion);
}

}  // namespace Juego1
