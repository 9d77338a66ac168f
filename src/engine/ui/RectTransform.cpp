/*
 * Computes where a UI element lies on screen by climbing to the nearest canvas and then placing
 * each level inside the one above on the way back down. LayoutUiObject does the climb and Place
 * resolves one level. Each query repeats the whole chain from the current anchors, sizes and
 * transforms, so nothing is cached and a change needs no refresh call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool LayoutUiObject(const GameObject& object, Rect& rect, Transform::Affine& toScreen) {
    // The climb ends at the first object with a canvas, so a nested canvas starts again from the
    // full screen and ignores the rectangles above it.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        const Vec2 size = canvas->Size();
        const float s = canvas->ScaleFactor();
        rect = {0, 0, size.x, size.y};
        toScreen = {s, 0, 0, s, 0, 0};
        return true;
    }
    const Transform* parent = object.transform().Parent();
    // The top was reached without a canvas; the outputs are left unwritten, so callers must check
    // the result before using them.
    if (!parent) return false;
    Rect parentRect;
    Transform::Affine parentM;
    if (!LayoutUiObject(parent->Owner(), parentRect, parentM)) return false;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        rt->Place(parentRect, parentM, rect, toScreen);
    } else {
        rect = parentRect;
        toScreen = parentM;
    }
    return true;
}

void RectTransform::Place(const Rect& parentRect, const Transform::Affine& parentToScreen, Rect& rect,
                          Transform::Affine& toScreen) const {
    // Example: in a 1000x500 parent at (0, 0), anchors (0, 0) to (1, 0), size delta (-20, 80),
    // pivot (0.5, 0) and position (0, 10) give a size of 980x80, the pivot at (500, 10) and the
    // rectangle (-490, 0, 980, 80).
    const Vec2 lo{parentRect.x + parentRect.width * anchorMin_.x,
                  parentRect.y + parentRect.height * anchorMin_.y};
    const Vec2 hi{parentRect.x + parentRect.width * anchorMax_.x,
                  parentRect.y + parentRect.height * anchorMax_.y};
    const Vec2 size = (hi - lo) + sizeDelta_;
    const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot_.x + anchoredPosition_.x,
                       lo.y + (hi.y - lo.y) * pivot_.y + anchoredPosition_.y};
    rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec3 scale = transform().LocalScale();
    const float rad = transform().LocalRotationZ() * kDeg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    // Scale, then rotation, then the move to the pivot. The rectangle is expressed around the
    // pivot, so scale and rotation both act about that point.
    const Transform::Affine local{c * scale.x, s * scale.x, -s * scale.y, c * scale.y, pivotAt.x, pivotAt.y};
    toScreen = parentToScreen * local;
}

bool RectTransform::Layout(Rect& rect, Transform::Affine& toScreen) const {
    return LayoutUiObject(gameObject(), rect, toScreen);
}

Canvas* RectTransform::GetCanvas() const {
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (Canvas* c = t->Owner().GetComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::LocalRect() const {
    Rect r;
    Transform::Affine m;
    // Without a canvas there is no parent rectangle for the anchors to span, so the size delta
    // alone gives the size.
    if (!Layout(r, m))
        return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
    return r;
}

Transform::Affine RectTransform::ScreenMatrix() const {
    Rect r;
    Transform::Affine m;
    Layout(r, m);
    return m;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Rect r;
    Transform::Affine m;
    if (!Layout(r, m)) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Rect r;
    Transform::Affine m;
    if (!Layout(r, m)) return false;
    // Tested in local space, where the rectangle stays axis-aligned even if the element is rotated
    // on screen.
    return r.Contains(m.Inverse().Apply(screen));
}

Vec2 RectTransform::ScreenCenter() const {
    Rect r;
    Transform::Affine m;
    if (!Layout(r, m)) return {};
    // The local origin is the pivot, so the centre needs its own offset whenever the pivot is not
    // (0.5, 0.5).
    return m.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

}  // namespace engine
