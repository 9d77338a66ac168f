#pragma once
// Small helpers for building UI in code: an element with its rectangle, an image, a label, a button.
// The objects belong to the scene like any other.

#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class Sprite;

// Where an element sits in its parent: one anchor point, its pivot, the offset from the anchor and its
// size, in canvas units.
struct UIBox {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100.f, 100.f};
};

RectTransform& CreateUIElement(GameObject& parent, const std::string& name, const UIBox& box);
// A full-size element: its rectangle is the parent's.
RectTransform& CreateStretchedElement(GameObject& parent, const std::string& name);
Image& AddImage(RectTransform& element, const Sprite* sprite, bool preserveAspect = true);
Text& AddLabel(RectTransform& element, const std::string& text, float fontSize,
               TextAlignment alignment = TextAlignment::MiddleCenter);
// An element with an image and a Button whose target graphic is that image.
Button& CreateButton(GameObject& parent, const std::string& name, const UIBox& box, const Sprite* sprite);

}  // namespace engine
