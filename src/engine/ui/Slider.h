#pragma once
// A UI slider from left (minimum) to right (maximum). The value is kept inside [min, max] and, with
// whole numbers, rounded to the nearest integer inside the range. Value-changed listeners hear every change
// of the value (from SetValue, a drag, or a new min/max that moves it); SetValueWithoutNotify changes it
// silently. The fill rectangle is stretched from the left of its parent to the value, and the handle is
// anchored at the value. A press or drag on the slider sets the value from the pointer's position across the
// fill's parent rectangle (the slider's own without a fill).

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
  public:
    Event<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }

    // Not owned: rectangles of the same UI hierarchy.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_; }
    RectTransform* HandleRect() const { return handle_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool whole_ = false;
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
};

}  // namespace engine
