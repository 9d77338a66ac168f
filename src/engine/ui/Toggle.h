#pragma once
// An on/off UI control: a click flips it; the check-mark graphic is shown (enabled) exactly while on.
// Value-changed listeners hear every change of the value, from a click or from SetIsOn.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable {
  public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Not owned: a graphic of the same UI hierarchy.
    Graphic* Checkmark() const { return checkmark_; }
    void SetCheckmark(Graphic* g);

    void Awake() override;
    void OnPointerClick(const PointerEvent& e) override;

  private:
    void ShowCheckmark();
    bool isOn_ = true;
    Graphic* checkmark_ = nullptr;
};

}  // namespace engine
