#pragma once
// A node of the scene: name, tag, layer, activity, a Transform and owned components.
// Objects are owned by the World (engine/World.h) and created through World::CreateObject; game code
// keeps plain pointers to objects of its own scene and ObjectRef (engine/ObjectRef.h) where a reference
// may outlive the target (tweens, late callbacks).

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject {
  public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    // Physics layer 0..31. Collision filtering reads it; changing it re-filters the object's colliders.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activating an active object does nothing. Deactivation reaches the whole subtree: updates stop,
    // colliders leave the physics world, timed routines end. Tweens on the objects keep running.
    void SetActive(bool active);

    // Adds a component. Its Awake/OnEnable run as Component.h says. A type that does not override
    // Update never joins the per-frame pass (most components have nothing to do each frame).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), !std::is_same_v<decltype(&T::Update), void (Component::*)()>);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (auto* t = child->Owner().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Survives scene loads (the object becomes a root first).
    void MarkPersistent();
    bool Persistent() const { return persistent_; }
    // Being destroyed: its teardown has begun and it is freed at the frame boundary. A dying object
    // runs no creation, enable or first-frame step again and no queue reaches it.
    bool Dying() const { return dying_; }

    // Shared with every handle that must learn when this object is gone.
    const std::shared_ptr<const void>& LifeToken() const { return life_; }

    // Called by Transform::SetParent: activity may have changed with the new parent.
    void OnHierarchyChanged(bool wasActiveInHierarchy);

  private:
    friend class World;
    void Attach(std::unique_ptr<Component> component, bool updates);
    void Propagate(bool active);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    bool tornDown_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> life_;
};

}  // namespace engine
