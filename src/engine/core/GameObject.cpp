/*
 * Keeps a scene node's activity in step with its ancestors and tells components when it changes.
 * An object counts as active only if it and every ancestor have activeSelf_ set. SetActive and
 * OnHierarchyChanged compare that result before and after a change, and call Propagate only when
 * it flipped, to carry the change down the subtree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_(*this), life_(std::make_shared<int>(0)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->Owner().activeSelf_) return false;
    return true;
}

void GameObject::SetLayer(int layer) {
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    transform_.NoteChange();  // the physics body follows the layer too
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both readings are false, so only the flag changes and no callback
    // runs.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (was != now) Propagate(now);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    // Placed under a dying object: it goes with it.
    const Transform* parent = transform_.Parent();
    if (!dying_ && parent && parent->Owner().dying_) {
        World::Get().DestroyImmediate(*this);
        return;
    }
    const bool now = ActiveInHierarchy();
    if (now != wasActiveInHierarchy) Propagate(now);
}

void GameObject::Propagate(bool active) {
    if (dying_) return;  // unlinking a dying child never wakes it again
    World& world = World::Get();
    for (auto& c : components_) {
        if (active) {
            if (!c->awoken_) {
                world.QueueAwake(*c);
            } else if (c->enabled_ && !c->live_) {
                c->live_ = true;
                c->OnEnable();
                if (!c->started_) world.QueueStart(*c);
            }
        } else {
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            // Done for disabled components too, because disabling one leaves its routines running
            // until the object is deactivated.
            c->StopAllRoutines();
        }
    }
    // Children that are inactive themselves do not change.
    for (Transform* child : transform_.Children()) {
        GameObject& o = child->Owner();
        if (o.activeSelf_) o.Propagate(active);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates) {
    Component& c = *component;
    c.owner_ = this;
    c.order_ = c.ExecutionOrder();
    components_.push_back(std::move(component));
    World::Get().Register(c, updates);
    // On an inactive object nothing is queued here; Propagate finds awoken_ still false on the
    // first activation and queues it then.
    if (!dying_ && ActiveInHierarchy()) World::Get().QueueAwake(c);
}

void GameObject::MarkPersistent() {
    if (transform_.Parent()) transform_.SetParent(nullptr, true);
    persistent_ = true;
}

}  // namespace engine
