#pragma once
// Start-up configuration read by the boot: the tween facility's reserved capacity, the physics
// simulation mode, and the frame rate of each option of the options screen.

#include <array>

#include "engine/core/Asset.h"
#include "engine/physics/Physics.h"

namespace Juego1 {

class ConfiguracionSo : public engine::Asset {
  public:
    // Automatic: the world steps itself; the level choice switches to Script until the level is built.
    engine::SimulationMode simulationMode2D = engine::SimulationMode::Automatic;
    int cantidadTweenInicialTween = 50;
    int cantidadSecuenciasInicialTween = 15;
    std::array<int, 3> targetFrameRate{30, 60, 999};

    // Once per run, at boot: reserves the tweens and sequences and sets the simulation mode.
    void IniciarAwake();
    // The app's frame-rate cap becomes targetFrameRate[index] (an index outside 0..2 does nothing).
    void TargetFrame(int index);
};

}  // namespace Juego1
