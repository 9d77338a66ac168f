/*
 * Replays the frame's pointer actions from Input as calls on the components of one object, the one
 * under the latest press. Enabled systems sit in a shared list whose last entry is current, and
 * the hook added by Install runs Dispatch on that entry alone. The press state outlives the frame,
 * so a press can end many frames later. Callbacks may disable or destroy the system or its target,
 * so both are looked up again between calls.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HandleList.h"
#include "engine/core/Loop.h"
#include "engine/core/PointerEvent.h"
#include "engine/input/Input.h"
#include "engine/input/detail/WorldPick.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {

HandleList<EventSystem>& Live() {
    static HandleList<EventSystem> live;
    return live;
}

int& HookId() {
    static int id = 0;
    return id;
}

Vec3 WorldPoint(Vec2 screen) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldOnPlane(screen, 0.f) : Vec3{};
}

// UI wins over the world, even where the hit graphic only blocks. Without a main camera only UI
// can be hit.
GameObject* HitTest(Vec2 screen) {
    if (const UIHit hit = UI::Raycast(screen)) return hit.object;
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    return detail::PickWorldObject(camera->ScreenToWorldOnPlane(screen, 0.f).xy(), camera->CullingMask());
}

using Callback = void (Component::*)(const PointerEvent&);

// Components may be added by a callback, and the object may go: re-check both at every step.
void Deliver(const ObjectRef<GameObject>& target, Callback callback, const PointerEvent& e) {
    // An index stays usable when a callback grows the component list, where an iterator could
    // dangle. A component added at the end hears this same event.
    for (std::size_t i = 0;; ++i) {
        GameObject* object = target.Get();
        if (!object || i >= object->Components().size()) return;
        Component& c = *object->Components()[i];
        if (c.IsActiveAndEnabled()) (c.*callback)(e);
    }
}

}  // namespace

EventSystem::~EventSystem() {
    Live().Remove(*this);
}

void EventSystem::Install() {
    Loop& loop = Loop::Get();
    loop.RemoveHook(HookId());
    // The hook captures no system but looks up the current one each time it runs, so it outlives
    // scene changes.
    HookId() = loop.AddHook(Stage::Events, [] {
        if (EventSystem* es = Current()) es->Dispatch();
    });
}

EventSystem* EventSystem::Current() {
    return Live().Last();
}

float EventSystem::DragThreshold() {
    const int h = Display::Height();
    // A height of 2160 gives 20 pixels and 540 gives 5. A height of zero or less counts as 1080
    // and gives 10.
    return 10.f * (h > 0 ? static_cast<float>(h) : 1080.f) / 1080.f;
}

void EventSystem::OnEnable() {
    Live().Remove(*this);  // the most recently enabled is current: move to the back
    Live().Add(*this);
}

void EventSystem::OnDisable() {
    Live().Remove(*this);
    Cancel();
}

void EventSystem::Cancel() {
    pressed_ = {};
    pressing_ = dragging_ = false;
}

void EventSystem::Dispatch() {
    const ObjectRef<EventSystem> self = ObjectRef<EventSystem>::Of(*this);
    const float threshold = DragThreshold();
    // A callback may switch input off (or add actions by injecting): look again before each one.
    for (int i = 0; i < Input::PointerActionCount(); ++i) {
        if (!self.Get() || Current() != this) return;
        const PointerAction a = Input::GetPointerAction(i);
        PointerEvent e;
        e.position = a.position;
        e.worldPosition = WorldPoint(a.position);
        e.pointerId = a.pointerId;
        switch (a.kind) {
            case PointerAction::Kind::Down: {
                // A press still open here lost its release while another event system was current.
                GameObject* hit = HitTest(a.position);
                // A press on nothing still sets pressing_, with an empty target: its moves and
                // release are tracked but reach no component.
                pressed_ = hit ? ObjectRef<GameObject>::Of(*hit) : ObjectRef<GameObject>{};
                pressing_ = true;
                dragging_ = false;
                pressPosition_ = lastPosition_ = a.position;
                pointerId_ = a.pointerId;
                e.pressPosition = a.position;
                Deliver(pressed_, &Component::OnPointerDown, e);
                break;
            }
            case PointerAction::Kind::Move: {
                if (!pressing_ || a.pointerId != pointerId_ || a.position == lastPosition_) break;
                e.pressPosition = pressPosition_;
                e.delta = a.position - lastPosition_;
                // Updated even below the threshold, so the first drag delta is only the latest
                // step. With a threshold of 10, a press at x = 0 and moves to 6 and then 12 in
                // later frames begin the drag with a delta of 6, not 12.
                lastPosition_ = a.position;
                if (!dragging_) {
                    if ((a.position - pressPosition_).SqrLength() < threshold * threshold) break;
                    dragging_ = true;
                    Deliver(pressed_, &Component::OnDragBegin, e);
                    // OnDragBegin may have disabled this system, which clears pressing_, or
                    // destroyed it. Testing pressing_ also catches a system switched off and on
                    // again within the callback.
                    if (!self.Get() || !pressing_) return;
                }
                Deliver(pressed_, &Component::OnDrag, e);
                break;
            }
            case PointerAction::Kind::Up: {
                if (!pressing_ || a.pointerId != pointerId_) break;
                e.pressPosition = pressPosition_;
                e.delta = a.position - lastPosition_;
                const ObjectRef<GameObject> target = pressed_;
                const bool dragged = dragging_;
                // The press is closed before any callback runs, so a handler can disable or
                // destroy this system without leaving state to clean up. The target and the drag
                // flag are copied first because this clears them.
                Cancel();
                if (dragged) {
                    Deliver(target, &Component::OnDragEnd, e);
                } else if (GameObject* pressed = target.Get(); pressed && HitTest(a.position) == pressed) {
                    Deliver(target, &Component::OnPointerClick, e);
                }
                break;
            }
        }
    }
}

}  // namespace engine
