/*
 * Passes the boot settings on to the engine and keeps two comfort flags in memory, backed by the
 * preference store. Cargar fills the flags from the store; each setter changes its flag first and
 * then stores it, so reads never touch the store.
 */
#include "audio/ConfiguracionSo.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"

namespace Juego1 {

void ConfiguracionSo::IniciarAwake() {
    engine::Tweens::Reserve(cantidadTweenInicialTween, cantidadSecuenciasInicialTween);
    engine::Physics::SetSimulationMode(simulationMode2D);
}

void ConfiguracionSo::TargetFrame(int index) {
    // Tested before the cast below: a negative index turned into size_t would become a huge
    // position.
    if (index < 0 || index >= static_cast<int>(targetFrameRate.size())) return;
    engine::Display::SetTargetFrameRate(targetFrameRate[static_cast<size_t>(index)]);
}

void Comodidad::MovimientoReducido(bool activo) {
    _movimientoReducido = activo;
    // In force for this run either way; a failed write only loses it at the next start.
    (void)engine::Preferences::Shared().SetInt(kClaveMovimientoReducido, activo ? 1 : 0);
}

void Comodidad::HudGrande(bool activo) {
    _hudGrande = activo;
    (void)engine::Preferences::Shared().SetInt(kClaveHudGrande, activo ? 1 : 0);
}

void Comodidad::Cargar() {
    const engine::Preferences& prefs = engine::Preferences::Shared();
    _movimientoReducido = prefs.GetInt(kClaveMovimientoReducido, 0) != 0;
    _hudGrande = prefs.GetInt(kClaveHudGrande, 0) != 0;
}

}  // namespace Juego1
