/*
 * Pointer clicks and scripted clicks share one path, so both obey the same interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractableNow()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace engine
