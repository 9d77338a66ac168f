#pragma once
// Keeps its object in view of a camera as the camera pans and zooms: the background picture (which
// also covers the view at its own proportions, its foot at a set height, and lags slightly behind the
// camera's travel so it reads as far away) and the weather emitters (held above the top of the view).
//
// A scene component; the camera and the covering renderer are of the same scene. Runs after the
// game's own updates, so it sees where the camera went this frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Juego1 {

class SeguirCamara : public engine::Component {
  public:
    engine::Camera* _camara = nullptr;
    // Share of the camera's travel the object lags by: 0 stays with the camera, 1 stays put.
    float paralaje = 0;
    // How far the camera travels from x = 0 at most; the cover grows by the lag this allows.
    float recorrido = 40;
    // Where the object sits in the view, in half view sizes from its centre ((0, 1): top middle).
    engine::Vec2 anclaVista{};
    // Optional: drawn size set to cover the view at the object's depth, bottom on the view's bottom.
    engine::SpriteRenderer* _cubrir = nullptr;
    // Share of the view's height, from its bottom, where the covering picture's foot sits: above 0
    // when the ground hides the bottom of the view, so a wide screen crops less of the sky.
    float pieVista = 0;
    // Share of what the cover crops that falls below its foot (the rest goes off the top): above 0
    // where the ground hides the foot, so the sky keeps its sun on wide screens.
    float corteAlPie = 0;

    int ExecutionOrder() const override { return 1100; }
    void Update() override { Seguir(); }
    // Places the object now.
    void Seguir();
};

}  // namespace Juego1
