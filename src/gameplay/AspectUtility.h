#pragma once
// Adapts the game camera's viewport to the display when its scene starts: caps large screens at
// 1920x1080 and renders 16:10 and 5:3 screens as 16:9 cropped at the sides. A scene component.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}

namespace Juego1 {

class AspectUtility : public engine::Component {
  public:
    engine::Camera* _cam = nullptr;  // authored; the camera to adapt

    void Awake() override { SetCamera(); }
    // Resolution, viewport and a short-lived white background camera that draws first.
    void SetCamera();
    // The viewport for a screen of this size: full, or 16:9 cropped at the sides on 16:10 and 5:3.
    static engine::Rect ViewportPara(int ancho, int alto);

    engine::Camera* BackgroundCam() const { return _backgroundCam; }

  private:
    engine::Routine DestruirFondo();
    engine::Camera* _backgroundCam = nullptr;
};

}  // namespace Juego1
