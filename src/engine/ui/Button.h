#pragma once
// A clickable UI control: a click (pointer released over it with no drag, as the input layer decides)
// calls the click listeners in the order they were added, only while the button is interactable now.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    Event<> onClick;

    // A click from code (scripted input): the same rule as a pointer click. Returns whether it fired.
    bool Click();

    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
