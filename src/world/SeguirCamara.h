#pragma once
// Keeps its object in view of a camera as the camera pans and zooms: the background picture (which
// also covers the whole view, bottom-anchored, and lags slightly behind the camera's travel so it
// reads as far away) and the weather emitters (held above the top of the view).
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

    int ExecutionOrder() const override { return 1100; }
    void Update() override { Seguir(); }
    // Places the object now.
    void Seguir();
};

}  // namespace Juego1
