/*
 * Advances the effect in 0.1 s steps whenever the component is enabled.
 */
#include "world/PrecalentarParticulas.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace Juego1 {

void PrecalentarParticulas::OnEnable() {
    if (!_particulas) return;
    constexpr float kPaso = 0.1f;
    // Negative times give no steps; 600 steps cap the run at 60 s.
    const int pasos = std::clamp(static_cast<int>(segundos / kPaso), 0, 600);
    for (int i = 0; i < pasos; ++i) _particulas->Simulate(kPaso);
}

}  // namespace Juego1
