#pragma once
// Base of the UI controls (Button, Slider, Toggle). A control reacts to the pointer only while it is
// interactable and enabled on an active object; a control that is not interactable still receives
// (and swallows) the pointer. It tints its target graphic: the normal colour (1, 1, 1, 1) while
// interactable, the disabled colour (0.7, 0.7, 0.7, 1) otherwise. The target defaults to the Graphic
// on the same object (looked up when the control is created).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Selectable : public Component {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Not owned: a graphic of the same UI hierarchy (it dies with it).
    Graphic* TargetGraphic() const { return target_; }
    void SetTargetGraphic(Graphic* g);
    Color NormalColor() const { return normal_; }
    Color DisabledColor() const { return disabled_; }
    void SetColors(Color normal, Color disabled);

    // Interactable, enabled and on an active object.
    bool IsInteractableNow() const { return interactable_ && IsActiveAndEnabled(); }

    void Awake() override;

  protected:
    void ApplyTint();

  private:
    bool interactable_ = true;
    Graphic* target_ = nullptr;
    Color normal_{1, 1, 1, 1};
    Color disabled_{0.7f, 0.7f, 0.7f, 1};
};

}  // namespace engine
