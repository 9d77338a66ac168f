#pragma once
// Weak references to scene objects for data assets that outlive scenes (pools, coordinators, queues).
// They read like the raw pointers they replace, but a reference whose object has been destroyed reads
// as nullptr instead of dangling, so an asset that is used after its scene ended (or before its clear
// phase ran) sees "nothing there", never freed memory.
//
// SceneRef<T>: one reference, assigned from a T* (null allowed), converting back to T*.
// SceneRefList<T>: a list of them with the vector operations the assets use; elements read as T*.
// T is GameObject, a Component type, or Transform (which lives and dies with its object).

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

namespace engine {

template <class T>
ObjectRef<T> RefTo(T* target) {
    if (!target) return {};
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>)
        return {target, *target};
    else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>)
        return {target, target->Owner()};
    else
        return {target, target->gameObject()};
}

template <class T>
class SceneRef {
  public:
    SceneRef() = default;
    SceneRef(T* target) : ref_(RefTo(target)) {}  // NOLINT: stands in for a raw pointer
    SceneRef& operator=(T* target) {
        ref_ = RefTo(target);
        return *this;
    }
    T* Get() const { return ref_.Get(); }
    operator T*() const { return Get(); }  // NOLINT: reads as the pointer it replaces
    T* operator->() const { return Get(); }

  private:
    ObjectRef<T> ref_;
};

template <class T>
class SceneRefList {
  public:
    class Iterator {
      public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        explicit Iterator(typename std::vector<ObjectRef<T>>::const_iterator at) : at_(at) {}
        T* operator*() const { return at_->Get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

      private:
        typename std::vector<ObjectRef<T>>::const_iterator at_;
    };

    T* operator[](std::size_t i) const { return refs_[i].Get(); }
    std::size_t size() const { return refs_.size(); }
    bool empty() const { return refs_.empty(); }
    void reserve(std::size_t n) { refs_.reserve(n); }
    void clear() { refs_.clear(); }
    void push_back(T* target) { refs_.push_back(RefTo(target)); }
    void set(std::size_t i, T* target) { refs_[i] = RefTo(target); }
    Iterator begin() const { return Iterator(refs_.begin()); }
    Iterator end() const { return Iterator(refs_.end()); }
    // The same objects in the same order.
    bool operator==(const SceneRefList& o) const {
        if (refs_.size() != o.refs_.size()) return false;
        for (std::size_t i = 0; i < refs_.size(); ++i)
            if (refs_[i].Identity() != o.refs_[i].Identity()) return false;
        return true;
    }

  private:
    std::vector<ObjectRef<T>> refs_;
};

}  // namespace engine
