#pragma once
// Hit testing for screen UI, for the input layer: which element a pointer at a screen point is on.
//
// Raycast walks the live canvases from the top one down and, inside each, the elements from the last
// drawn to the first, and takes the first raycast-target graphic (enabled, on an active object) whose
// rectangle holds the point. The element that receives the pointer is the nearest object from that
// graphic up to its canvas that has a control (Button, Slider, Toggle); without one, the graphic's own
// object (which then just blocks the world underneath).

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

struct UIHit {
    GameObject* object = nullptr;  // receives the pointer events
    Graphic* graphic = nullptr;    // what was hit
    explicit operator bool() const { return object != nullptr; }
};

// One graphic as the last frame laid it out, for layout checks (tests, tools).
struct UIDrawn {
    Graphic* graphic = nullptr;
    Rect box;   // the screen pixels its drawn part covers (origin bottom-left), as an upright box
    Rect rect;  // the same for its whole rectangle
};

class UI {
  public:
    static UIHit Raycast(Vec2 screenPoint);
    // Every graphic of every live canvas that draws, in draw order (bottom first). Texts report the
    // lines of their last draw: lay out and draw a frame first.
    static std::vector<UIDrawn> Drawn();
};

}  // namespace engine
