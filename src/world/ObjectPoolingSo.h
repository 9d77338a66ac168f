#pragma once
// The pool coordinator: stands between the lifecycle bus and the level builders. It forwards the game
// scene's phases to its own list of builders, but rebuilds a restarted or changed level behind the
// transition effect: the effect runs out, every level object is switched off and the level is placed
// again at 0.7 s, the effect runs back in, and physics runs again at 1.9 s. It also owns the splash pool
// and the material set that carries the transition effect.
//
// A data asset: its timed routines run on the persistent transition overlay (`transicionEscenas`), so
// stopping all routines there cancels a pending rebuild too.

#include "core/EventosArrayInterfaces.h"
#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace Juego1 {

class PoolParticulasSo;
class ShadersMaterials;

class ObjectPoolingSo : public engine::Asset,
                        public EventosIListener::IListenerAwake,
                        public EventosIListener::IListenerStart,
                        public EventosIListener::IListenerNext,
                        public EventosIListener::IListenerReset,
                        public EventosIListener::IListenerClear,
                        public EventosIListener::IListenerButtonNext,
                        public EventosIListener::IListenerVictoria {
  public:
    // The level builders, in the order they switch off and place their objects. Non-owning.
    EventosArrayInterfaces<engine::Asset> _eventos;
    PoolParticulasSo* _particulas = nullptr;       // the splash pool; optional
    ShadersMaterials* _shadersMaterial = nullptr;  // the transition effect's material set; optional
    // The host of this asset's timed routines: the persistent transition overlay. Without one no
    // routine runs (the level is never rebuilt and physics is not switched back on).
    engine::Component* transicionEscenas = nullptr;

    // Forgets what an earlier scene left: Clear().
    void IAwake() override { Clear(); }
    // Builds the level, fills the splash pool, starts the material set and, after the effect has run
    // in, switches physics on.
    void IStart() override;
    // A level change (nivel already advanced): the builders see Animate now, the rebuild later.
    void Next() override;
    // A restart: physics stops now, the level is rebuilt behind the effect.
    void IReset() override;
    void Clear() override;
    void ButtonNext() override { _eventos.ButtonNext(); }
    void Victoria() override { _eventos.Victoria(); }

    // One splash at `posicion` (a position in a builder's space, whose parent is at the world origin).
    void SpawnParticulas(engine::Vec2 posicion);

    // The transition effect's values go out (0) and in (1) over these times.
    static constexpr float kSalidaTransicion = 0.7f;
    static constexpr float kEntradaInicio = 1.5f;
    static constexpr float kEntradaReinicio = 1.f;

  private:
    engine::Routine ActivarTodoCorutina();
    engine::Routine ResetearCorutina();
    void Iniciar(engine::Routine routine);
    void AnimarTransicion(float valor, float tiempo);
};

}  // namespace Juego1
