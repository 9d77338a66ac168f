#pragma once
// Base of the visible UI elements (Image, Text). A graphic draws while it is enabled on an active
// object under a canvas, in its RectTransform's rectangle, in its colour multiplied by the state tint
// that a selectable (button, slider, toggle) puts on the graphic it targets. Raycast targets are what
// UI::Raycast can hit, whatever their alpha.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
struct UIDrawContext;
}

class Graphic : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color c) { stateTint_ = c; }

    // Engine-internal: draws into `rect` (local units) mapped to the screen by `toScreen`.
    virtual void DrawUI(detail::UIDrawContext& ctx, const Rect& rect, const Transform::Affine& toScreen) = 0;
    // The part of `rect` (local units) the graphic covers when drawn: a picture kept to its aspect, the
    // text's own lines as last drawn (empty before the first draw). For layout checks.
    virtual Rect DrawnRect(const Rect& rect) const { return rect; }

  protected:
    Color DrawColor() const {
        return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
                color_.a * stateTint_.a};
    }

  private:
    Color color_{};
    Color stateTint_{};
    bool raycastTarget_ = true;
};

}  // namespace engine
