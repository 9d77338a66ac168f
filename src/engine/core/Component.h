#pragma once
// Behaviour attached to a GameObject. The object owns its components; a component never outlives it.
//
// Callback order (what the game relies on):
// - Awake ("on creation") runs when the component comes into being on an object that is active in the
//   hierarchy, at once, in the order components are added. On an inactive object it waits until the
//   object first becomes active. While a scene is being built, creation steps are held back and run
//   when the build ends, ordered by ExecutionOrder() (stable), so a boot component at -100 runs first.
// - OnEnable follows Awake whenever the component becomes enabled on an active object; OnDisable when
//   either stops being true.
// - Start ("on the first frame") runs once, at the start of the first frame in which the component is
//   enabled on an active object, before any Update of that frame.
// - Update runs every frame for started, enabled components on active objects, by ExecutionOrder().
// - Deactivating the object ends the component's timed routines; disabling only the component does not.
// - Physics and pointer callbacks are delivered by the engine between steps, never inside one.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // What the engine's queues hold: dead once the component is torn down.
    ComponentHandle Handle() const { return handle_; }

    // Lower runs earlier, for creation, first frame and every frame. Read once, when added.
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionStart(const Collision&) {}
    // `other` is the collider that entered (or was entered by) one of this object's triggers.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Timed routines hosted by this component. Starting runs the routine at once up to its first wait;
    // on an object that is not active it does not start and returns an invalid id (0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

  private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    ComponentHandle handle_;
    int order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeQueued_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
