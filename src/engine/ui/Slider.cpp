/*
 * Holds a value inside a range and moves the fill and handle to match. Value changes from code,
 * the pointer or a new limit all pass through Set, which constrains and stores the value, updates
 * the visuals and only then calls the listeners, so they see a consistent slider.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The minimum may exceed the maximum. The limits are ordered here, while NormalizedValue keeps
    // the sign of the span, so with min 10 and max 0 the value 10 sits at the left.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    // NaN and both infinities become the lower limit.
    if (!std::isfinite(v)) v = lo;
    // Whole numbers stay inside the range: the nearest integer that is in it.
    if (whole_ && std::ceil(lo) <= std::floor(hi)) {
        // For 0 to 2.6 the upper limit becomes 2, so 2.6 rounds to 3 and is clamped back to 2. A
        // range such as 0.2 to 0.8 holds no integer and skips the rounding.
        lo = std::ceil(lo);
        hi = std::floor(hi);
        v = std::round(v);
    }
    return Clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    // Compared after constraining, so setting 5 on a 0 to 1 slider already at 1 notifies nobody.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    // Setting the present value again pulls it into the new range and refreshes the visuals, whose
    // fraction shifts even when the value stays.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    const float span = max_ - min_;
    return std::fabs(span) < 1e-9f ? 0.f : Clamp01((value_ - min_) / span);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    // Only the anchors move; each rectangle's size delta and anchored position still apply.
    if (fill_) fill_->SetAnchors({0.f, 0.f}, {t, 1.f});
    if (handle_) handle_->SetAnchors({t, 0.f}, {t, 1.f});
}

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* area = nullptr;
    // The fill's own width follows the value, so the pointer is measured against its parent
    // instead.
    if (fill_ && fill_->transform().Parent())
        area = fill_->transform().Parent()->Owner().GetComponent<RectTransform>();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!area->ScreenToLocal(screen, local)) return;
    const Rect r = area->LocalRect();
    if (r.width <= 0.f) return;
    // Local x counts from the pivot: with r.x at -100 and a width of 200, local x 50 gives 0.75.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractableNow()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractableNow()) SetFromPointer(e.position);
}

}  // namespace engine
