#pragma once
// The menu background's running phase: on unscaled time (it moves while the game's time scale is 0), a
// value wrapped into [0, longitud] written to material entry 0 of its set. The cloud layers read it
// (CapasMenuPrincipal).

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

namespace Juego1 {

class ShadersMaterials;

class AmbientMenuPrincipal : public engine::Component {
  public:
    ShadersMaterials* _shadersSo = nullptr;
    float _time = 0;
    float tiempo = 1;     // speed factor
    float longitud = 60;  // period of the phase

    void Awake() override;
    void Update() override;

    // The phase after adding `delta` seconds, wrapped into [0, longitud].
    static float Avanzar(float fase, float delta, float longitud);
};

// Drifting layers of the menu background: each layer holds two copies side by side and slides left
// by its width once per period of the phase its material carries.
class CapasMenuPrincipal : public engine::Component {
  public:
    const engine::Material* _material = nullptr;
    int _propiedad = -1;  // the phase's property id
    float longitud = 60;
    std::vector<engine::RectTransform*> _capas;
    std::vector<float> _velocidades;  // widths travelled per period, per layer

    void Update() override;
};

}  // namespace Juego1
