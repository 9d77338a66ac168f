/*
 * Flips a value and keeps the check mark's enabled state equal to it. The mark is updated before
 * the listeners run, so they see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
    // The base step finds the default target graphic and applies the first tint.
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* g) {
    checkmark_ = g;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark_) checkmark_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractableNow()) SetIsOn(!isOn_);
}

}  // namespace engine
