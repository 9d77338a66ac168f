#pragma once
// Checks a laid-out screen the way a careful player reads it, from the UI's own layout (engine::UI::Drawn)
// and the frame drawn without its texts:
// - a text's lines stay inside its own rectangle and inside the screen, clear of the edge;
// - no two texts overlap;
// - a text lies wholly on a picture behind it or clear of it (not half over an icon, a button or a
//   panel's frame), and nothing is drawn over it;
// - its colour stands out from what is behind it: the WCAG AA contrast for its size (for an outlined
//   text, between its fill and its outline).
// Faults come back as one line each, naming the text and what it collides with.

#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace testing_support {

// `sinTextos` is the frame drawn with every text hidden, at the screen's size (the canvas follows its
// height).
std::vector<std::string> RevisarMaquetacion(const engine::ImageRGBA& sinTextos);

// WCAG contrast ratio of two colours (alpha ignored), 1 to 21.
double Contraste(engine::Color a, engine::Color b);

}  // namespace testing_support
