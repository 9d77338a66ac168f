#pragma once
// Runs a looping particle effect ahead by some seconds each time it is switched on, so weather is
// already falling across the whole view when a scene starts or a map changes, not just beginning at
// the top. Add it after the ParticleSystem on the same object (its switch-on plays the effect first).

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Juego1 {

class PrecalentarParticulas : public engine::Component {
  public:
    engine::ParticleSystem* _particulas = nullptr;  // on the same object
    float segundos = 8;

    void OnEnable() override;
};

}  // namespace Juego1
