#pragma once
// The slingshot's pure geometry: where the pouch may go, how fast a pull launches, and where a launched
// body will be. Kept apart from the Honda component so the numbers can be checked without a scene.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Juego1 {

class TiroHonda {
  public:
    TiroHonda() = delete;

    static constexpr float kRadioCono = 2.7f;       // pull radius while aiming inside the allowed cone
    static constexpr float kRadioFueraCono = 0.3f;  // pull radius outside it: never reaches the threshold
    static constexpr float kFuerzaMinima = 5.f;     // launch speed at the anchor
    static constexpr float kUmbralTiro = 2.f;       // squared pull a release must exceed to launch
    static constexpr int kPuntosTrayectoria = 30;
    static constexpr float kPasoTrayectoria = 0.1f;  // seconds between preview points
    static constexpr float kGradosPorRadian = 57.29578f;

    // The aim angle of a finger offset, in degrees minus 180: always in (-360, 0].
    static float Rotacion(engine::Vec2 direction) {
        return std::atan2(direction.y, direction.x) * kGradosPorRadian - 180.f;
    }
    // True when the finger is outside the allowed cone (the inclusive interval is the forbidden one).
    static bool FueraDelCono(float rotacion, float rotacionMin, float rotacionMax) {
        return rotacionMin <= rotacion && rotacion <= rotacionMax;
    }
    // The pouch follows the finger, clamped to `radio` around the anchor.
    static engine::Vec2 PosicionBolsa(engine::Vec2 anchor, engine::Vec2 mousePos, float radio) {
        const engine::Vec2 direction = mousePos - anchor;
        if (direction.SqrLength() >= radio * radio) return anchor + direction.Normalized() * radio;
        return mousePos;
    }
    // Launch speed for a pouch at squared distance `distancia2` from the anchor: 5 at the anchor,
    // `fuerzaMaxima` at a pull of 2.7, growing with the square of the pull.
    static float Fuerza(float distancia2, float fuerzaMaxima) {
        return kFuerzaMinima - distancia2 * (kFuerzaMinima - fuerzaMaxima) / (kRadioCono * kRadioCono);
    }
    // How hard the pouch is pulled, 0 (the anchor's speed) to 1 (full pull), for the bands' colour.
    static float Tension(float fuerza, float fuerzaMaxima) {
        if (fuerzaMaxima <= kFuerzaMinima) return 0.f;
        return std::clamp((fuerza - kFuerzaMinima) / (fuerzaMaxima - kFuerzaMinima), 0.f, 1.f);
    }
    // The bands' tint while pulled: a cold grey while a release would not launch (`suficiente` false),
    // then warm yellow turning red as the pull reaches full strength.
    static engine::Color ColorBanda(float tension, bool suficiente) {
        if (!suficiente) return {0.6f, 0.66f, 0.75f, 1.f};
        const float t = std::clamp(tension, 0.f, 1.f);
        return {1.f - 0.08f * t, 0.86f - 0.64f * t, 0.36f - 0.22f * t, 1.f};
    }
    // Preview point i of a body at `p` launched with `v` under gravity `g` (no drag): the first point is
    // one fixed physics step along the path, not the start.
    static engine::Vec3 PuntoTrayectoria(engine::Vec2 p, engine::Vec2 v, engine::Vec2 g, int i,
                                         float pasoFijo) {
        const float t = pasoFijo + kPasoTrayectoria * static_cast<float>(i);
        const engine::Vec2 q = p + v * t + g * (0.5f * t * t);
        return {q.x, q.y, 0.f};
    }
};

}  // namespace Juego1
