#pragma once
// Layout of a UI element inside its parent's rectangle, in canvas units (engine/Canvas.h).
//
// The anchors (normalised points of the parent rectangle) give a reference box; the pivot (normalised
// point of this rectangle) sits at the anchors' pivot-weighted point plus the anchored position; the
// size is the anchors' span plus the size delta. The object's Transform adds its local scale and z
// rotation around the pivot (its local position is not used for UI). Objects under a canvas without a
// RectTransform are plain groups: they take their parent's rectangle unchanged.
// Children draw after (on top of) their parent, siblings in sibling order.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    void SetAnchoredPositionX(float x) { anchoredPosition_.x = x; }
    void SetAnchoredPositionY(float y) { anchoredPosition_.y = y; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

    // The nearest canvas at or above this object; nullptr when the element is not under one.
    Canvas* GetCanvas() const;
    // This rectangle around the pivot (x, y = -pivot * size), canvas units.
    Rect LocalRect() const;
    // From this element's local space (pivot at the origin) to screen pixels.
    Transform::Affine ScreenMatrix() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The centre of the rectangle on screen (where a scripted press aims).
    Vec2 ScreenCenter() const;
    // Screen point -> local space; false when the element is not under a canvas.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;

    // Engine-internal layout step: this element's rectangle and screen matrix from its parent's.
    void Place(const Rect& parentRect, const Transform::Affine& parentToScreen, Rect& rect,
               Transform::Affine& toScreen) const;

  private:
    bool Layout(Rect& rect, Transform::Affine& toScreen) const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100.f, 100.f};
};

// Engine-internal: the rectangle and screen matrix of any object under a canvas (false if none).
bool LayoutUiObject(const GameObject& object, Rect& rect, Transform::Affine& toScreen);

}  // namespace engine
