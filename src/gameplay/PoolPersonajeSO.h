#pragma once
// The character queue: owns the launched characters of the game scene (a round-robin array of
// Personaje), lays out a level's characters at their waiting spots and deals them into the slingshot one
// per shot, last entry of the level's list first. It also serves each type's sprites and places the
// projectiles of abilities 2 and 3. A data asset; its routines run on the transition overlay.
// Listed for IStart, Next, IReset, ButtonNext and Clear.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "gameplay/Personajes.h"
#include "hud/IAplicarPoderes.h"
#include "world/PoolObjectsEnqueueSO.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace Juego1 {

class Personaje;
class PoolParticulasSo;
class PoolSceneObjectsGenericSO;
struct NivelesSo;

class PoolPersonajeSO : public PoolObjectsEnqueueSO<Personaje>,
                        public IAplicarPoderes,
                        public EventosIListener::IListenerStart,
                        public EventosIListener::IListenerNext,
                        public EventosIListener::IListenerReset,
                        public EventosIListener::IListenerButtonNext,
                        public EventosIListener::IListenerClear {
  public:
    // Which character is in the pouch, and how many are still to come: EstadoPartida::Actual().count.

    std::vector<Personajes> _personajes;  // by character type (seven)
    // Authored pools, each optional: the characters' effect bursts (one sprite per type), the ability-2
    // bombs and the ability-3 projectiles.
    PoolParticulasSo* _poolParticulasSo = nullptr;
    PoolSceneObjectsGenericSO* _poolHabilidad2So = nullptr;
    PoolSceneObjectsGenericSO* _poolHabilidad3So = nullptr;

    // Makes the instances and lays out the level.
    void IStart() override;
    void Next() override { IReset(); }
    // Every character back to waiting, then the level laid out again.
    void IReset() override;
    // Waiting characters stop hopping and no launched character retires any more.
    void ButtonNext() override;
    // Forgets the instances (they die with the scene).
    void Clear() override;

    // The character in the pouch; nullptr while count < 0.
    Juego1::Personaje* Personaje() const;
    // The character launched last, while it is still in play (for scripted taps); nullptr otherwise.
    Juego1::Personaje* PersonajeLanzado() const;
    engine::Transform* GetTransform() const;
    engine::GameObject* GetSceneObject() const;
    int PersonajeLength() const { return static_cast<int>(_personajes.size()); }
    // Sprites by type and eye index; nullptr outside the tables.
    const engine::Sprite* SpritePersonaje(int type) const;
    const engine::Sprite* SpritePersonajeOjos(int type, int index) const;
    const engine::Sprite* SpritePersonajeUI(int type) const;
    const engine::Sprite* SpritePersonajeOjosUI(int type, int index) const;

    // Nothing can change the outcome any more: physics runs and nothing moves or pushes, no character is
    // on its way to the pouch, and each launched character still in play touches no dynamic body and
    // has no ability effect pending: not tapped (a tapped one has its blast, growth and removal timers
    // running) and, when `puedenTocar` (a player is still there to tap), no ability left to fire.
    // docs/solver.md says why that is enough.
    bool EnReposo(bool puedenTocar) const;
    // After a launch (count already lowered): the next character reaches the pouch 1.5 s + 0.7 s later.
    void SiguientePersonaje();
    // A burst of the effect pool at `posicion` with the sprite of that type.
    void SpawnParticula(engine::Vec2 posicion, int indexSprite);
    // A power spent on the powers bar: the laser on the slingshot, or the enlarged or light character
    // in the pouch.
    void AplicarPoder(int index) override;
    // An ability-2 bomb dropped at `posicion`.
    void SpawnHabilidad2(engine::Vec2 posicion);
    // An ability-3 projectile thrown from `posicion`.
    void SpawnHabilidad3(engine::Vec2 posicion);

    static constexpr engine::Vec2 kImpulsoHabilidad3{25.f, 0.f};

  private:
    const NivelesSo* NivelActual() const;
    void Iniciar(engine::Routine routine);
    engine::Routine PersonajeCorutina();
    engine::Routine CorutinaSiguientePersonaje();
};

}  // namespace Juego1
