#pragma once
// The game camera's pure rules: the height tied to the field of view, the sideways limits and the
// critically damped follow step. Kept apart from the Camara component so they can be checked alone.

#include <cmath>

#include "engine/core/Math.h"

namespace Juego1 {

class EncuadreCamara {
  public:
    EncuadreCamara() = delete;

    static constexpr float kFovMin = 100.f;       // narrowest view (zoomed in)
    static constexpr float kFovMax = 118.f;       // widest view
    static constexpr float kProfundidad = -10.f;  // the rig's z, always

    // The rig's height for a field of view: posYMin at fov 100, posYMax at fov 118, linear between.
    static float Altura(float fov, float posYMin, float posYMax) {
        return posYMin + (fov - kFovMin) / (kFovMax - kFovMin) * (posYMax - posYMin);
    }
    // Share of the view's height the ground band under the slingshot takes at most.
    static constexpr float kBandaSuelo = 0.23f;
    // How far above the rig the lens sits so that the ground at `suelo` is `kBandaSuelo` of the view
    // up from its bottom, for a rig at `alturaRig` seeing `mediaAltura` above and below its centre.
    // The lens only ever rises: a level framed higher already keeps its ground low enough.
    static float ElevacionLente(float suelo, float mediaAltura, float alturaRig) {
        const float centro = suelo + mediaAltura * (1.f - 2.f * kBandaSuelo);
        return std::fmax(0.f, centro - alturaRig);
    }
    // Half the sideways travel around the level's framing x at this field of view.
    static float MediaAnchura(float fov, float factor) { return factor * (kFovMax - fov); }

    // One step of a critically damped spring from `actual` towards `objetivo` with no speed limit;
    // `velocidad` carries the spring's state between frames. Never overshoots the target.
    static float SuavizadoCritico(float actual, float objetivo, float& velocidad, float tiempoSuavizado,
                                  float dt) {
        tiempoSuavizado = std::fmax(0.0001f, tiempoSuavizado);
        const float omega = 2.f / tiempoSuavizado;
        const float x = omega * dt;
        const float decaimiento = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float cambio = actual - objetivo;
        const float temp = (velocidad + omega * cambio) * dt;
        velocidad = (velocidad - omega * temp) * decaimiento;
        float salida = objetivo + (cambio + temp) * decaimiento;
        if ((objetivo - actual > 0.f) == (salida > objetivo)) {
            salida = objetivo;
            velocidad = dt > 0.f ? (salida - objetivo) / dt : 0.f;
        }
        return salida;
    }
};

}  // namespace Juego1
