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
    if (index < 0 || index >= static_cast<int>(targetFrameRate.size())) return;
    engine::Display::SetTargetFrameRate(targetFrameRate[static_cast<size_t>(index)]);
}

namespace {

void Guardar(bool& campo, const char* clave, bool activo) {
    campo = activo;
    // In force for this run either way; a failed write only loses it at the next start.
    (void)engine::Preferences::Shared().SetInt(clave, activo ? 1 : 0);
}

bool Leer(const engine::Preferences& prefs, const char* clave, bool porDefecto) {
    return prefs.GetInt(clave, porDefecto ? 1 : 0) != 0;
}

}  // namespace

void Comodidad::MovimientoReducido(bool activo) {
    Guardar(_movimientoReducido, kClaveMovimientoReducido, activo);
}

void Comodidad::HudGrande(bool activo) {
    Guardar(_hudGrande, kClaveHudGrande, activo);
}

void Comodidad::VueltaCamara(bool activo) {
    Guardar(_vueltaCamara, kClaveVueltaCamara, activo);
}

void Comodidad::RastroTiro(bool activo) {
    Guardar(_rastroTiro, kClaveRastroTiro, activo);
}

void Comodidad::PerderEnReposo(bool activo) {
    Guardar(_perderEnReposo, kClavePerderEnReposo, activo);
}

void Comodidad::Cargar() {
    const engine::Preferences& prefs = engine::Preferences::Shared();
    _movimientoReducido = Leer(prefs, kClaveMovimientoReducido, false);
    _hudGrande = Leer(prefs, kClaveHudGrande, false);
    _vueltaCamara = Leer(prefs, kClaveVueltaCamara, true);
    _rastroTiro = Leer(prefs, kClaveRastroTiro, true);
    _perderEnReposo = Leer(prefs, kClavePerderEnReposo, true);
}

}  // namespace Juego1
