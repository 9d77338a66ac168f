/*
 * Splits a phase into what must happen at once and what waits behind the transition effect; the
 * waiting part runs as a coroutine. Next and IReset share ResetearCorutina, but IReset first puts
 * physics in Script mode, while Next also sends Animate to the builders straight away.
 * AnimarTransicion and Iniciar hold the null checks for the material set and the routine host, so
 * their callers need none.
 */
#include "world/ObjectPoolingSo.h"

#include "core/TimeCorutines.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "world/PoolParticulasSo.h"
#include "world/ShadersMaterials.h"

namespace Juego1 {

void ObjectPoolingSo::IStart() {
    _eventos.IStart();
    if (_particulas) _particulas->IStart();
    if (_shadersMaterial) _shadersMaterial->IStart();
    Iniciar(ActivarTodoCorutina());
}

void ObjectPoolingSo::Next() {
    // kSalidaTransicion (0.7 s) must match the T700ms wait that opens ResetearCorutina; if only
    // one changes, the level swaps before the effect has run out or later than needed.
    AnimarTransicion(0, kSalidaTransicion);
    Iniciar(ResetearCorutina());
    _eventos.Animate();
}

void ObjectPoolingSo::IReset() {
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    AnimarTransicion(0, kSalidaTransicion);
    Iniciar(ResetearCorutina());
}

void ObjectPoolingSo::Clear() {
    _eventos.Clear();
    if (_particulas) _particulas->Clear();
}

void ObjectPoolingSo::SpawnParticulas(engine::Vec2 posicion) {
    if (_particulas) _particulas->Particula(posicion);
}

engine::Routine ObjectPoolingSo::ActivarTodoCorutina() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    AnimarTransicion(1, kEntradaInicio);
    // Added to the 1 s above, this puts physics on at 1.6 s, while the 1.5 s run-in lasts until
    // 2.5 s.
    co_await TimeCorutines::Esperar(TimeEnum::T600ms);
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
}

engine::Routine ObjectPoolingSo::ResetearCorutina() {
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    // All builders switch everything off before any of them places the new level, so no object of the
    // previous level is still live while the next one is assembled.
    _eventos.DisableObjects();
    _eventos.IReset();
    co_await TimeCorutines::Esperar(TimeEnum::T200ms);
    AnimarTransicion(1, kEntradaReinicio);
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
}

void ObjectPoolingSo::Iniciar(engine::Routine routine) {
    if (transicionEscenas) transicionEscenas->StartRoutine(std::move(routine));
}

void ObjectPoolingSo::AnimarTransicion(float valor, float tiempo) {
    if (_shadersMaterial) _shadersMaterial->AnimateFloat(valor, tiempo);
}

}  // namespace Juego1
