#pragma once
// A round-robin pool of particle effects: the splash pool of the pool coordinator, and the character
// queue's effect pool whose sprites are picked per request. Instances hang from a parent at the world
// origin, so a caller's position in its own builder's space (also at the origin) is a world position.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "world/PoolObjectsEnqueueSO.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class PoolParticulasSo : public PoolObjectsEnqueueSO<engine::ParticleSystem>,
                         public EventosIListener::IListenerStart,
                         public EventosIListener::IListenerClear,
                         public EventosIListener::IListenerDisableObjects {
  public:
    // Sprites that Particula(posicion, indexSprite) gives the effect; owned by the sprite cache.
    std::vector<const engine::Sprite*> _spriteParticula;

    void IStart() override { Init(); }
    void Clear() override { ClearObjectos(); }
    void DisableObjects() override { DisablesSceneObjects(); }

    // One effect at local (x, y, 0) of the pool's parent; the oldest is reused when all are playing.
    void Particula(engine::Vec2 posicion) { Enqueue(posicion); }
    // The same with the effect's sprite set to _spriteParticula[indexSprite] (the caller keeps the index
    // inside the table).
    void Particula(engine::Vec2 posicion, int indexSprite);
};

}  // namespace Juego1
