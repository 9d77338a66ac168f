#include "audio/ConfiguracionSo.h"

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

}  // namespace Juego1
