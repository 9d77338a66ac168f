#pragma once
// Pointer dispatch: turns the pointer's presses, moves and releases (engine/Input.h) into the pointer
// callbacks of Component (OnPointerDown, OnDragBegin, OnDrag, OnDragEnd, OnPointerClick).
//
// Each scene has one EventSystem component on an object of its own (not persistent). The current one
// (the most recently enabled) dispatches, once per frame in the loop's Events stage, the frame's pointer
// actions in order:
// - Press: the object under the pointer becomes the pressed object and hears OnPointerDown. UI is hit
//   first (UI::Raycast: the element's control object, or the graphic's object that just blocks); else
//   the topmost collider at the pointer's point on the z = 0 plane through the main camera, on a layer
//   the camera draws: its object is pressed. A press on nothing presses nothing until the release.
// - Move with the pointer held: once it is DragThreshold() pixels from where it went down, OnDragBegin
//   and then OnDrag; after that OnDrag on every move.
// - Release: OnDragEnd if a drag began, wherever the pointer is; otherwise OnPointerClick if the pointer
//   is still over the pressed object (the same hit test).
// Every active and enabled component of the pressed object hears them, in component order; a pressed
// object that is destroyed or deactivated hears nothing more.
//
// Switching it off (SetEnabled(false) or deactivating its object, as a scene transition does) stops
// all of it at once: no UI and no world pointer events, and a press or drag in progress is dropped
// without further events. A press needs a new touch after it is switched on again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {

class EventSystem : public Component {
  public:
    ~EventSystem() override;

    // Adds the dispatch to the loop's Events stage. Call once at start-up after Input::Install (again
    // after Loop::Reset in tests; calling twice keeps one hook).
    static void Install();
    // The enabled event system on an active object that was enabled last; nullptr when there is none.
    static EventSystem* Current();
    // Pixels the pointer must travel with the button held before a drag begins: 10 at a screen height
    // of 1080, in proportion to other heights.
    static float DragThreshold();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Dispatch();
    void Cancel();

    ObjectRef<GameObject> pressed_;
    bool pressing_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_, lastPosition_;
    int pointerId_ = 0;
};

}  // namespace engine
