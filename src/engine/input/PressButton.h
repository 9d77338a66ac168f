#pragma once
// Scripted clicks by name: what a person does to press a button they can see.

#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Finds the first Button (in hierarchy order) that is enabled on an active object named `objectName`,
// with its centre on screen, and, as a pointer would, injects a press and a release at the centre of its
// rectangle on screen. The event system turns them into a click in this frame's Events stage (or the next
// frame's when called after it), so whatever covers the button, an event system switched off or a button that
// is not interactable stops the click as it would stop a finger. The pointer should be up when called. Fails,
// injecting nothing, when there is no such button, or none whose centre is on screen under a canvas (a finger
// cannot reach a button that has not slid in yet).
Result<> PressButton(std::string_view objectName);

}  // namespace engine
