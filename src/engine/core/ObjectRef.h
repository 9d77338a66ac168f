#pragma once
// A non-owning reference to a GameObject (or one of its components) that knows when the object is
// gone: Get() returns nullptr once the object has been destroyed. Copying allocates nothing.

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T* target, const GameObject& owner) : target_(target), life_(owner.LifeToken()) {}
    static ObjectRef Of(GameObject& object) requires std::is_same_v<T, GameObject> {
        return {&object, object};
    }
    static ObjectRef Of(T& component) requires std::is_base_of_v<Component, T> {
        return {&component, component.gameObject()};
    }

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    // The raw target even after death: only for identity comparisons (never dereference).
    const void* Identity() const { return target_; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
