/*
 * Keeps the target graphic's tint in step with the interactable flag: each setter stores its value
 * and reapplies the tint at once. Enabling or disabling the component does not alter the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // A target set before Awake is kept.
    if (!target_) target_ = gameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    ApplyTint();
}

void Selectable::SetColors(Color normal, Color disabled) {
    normal_ = normal;
    disabled_ = disabled;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (target_) target_->SetStateTint(interactable_ ? normal_ : disabled_);
}

}  // namespace engine
