#pragma once
// Keeps a centre-anchored UI element inside its canvas less some margins, whatever the screen's shape:
// each frame it scales the element down (never up) about its pivot until its rectangle fits the area
// the margins leave, and centres it there. A screen laid out at 1920x1080 then stays whole on a 4:3
// screen, and clear of the bars along the edges.

#include "engine/core/Component.h"

namespace engine {

class FitInCanvas : public Component {
  public:
    // Canvas units kept free along each edge.
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;

    void Update() override;
    // The same at once (before the first frame draws).
    void Fit();
};

}  // namespace engine
