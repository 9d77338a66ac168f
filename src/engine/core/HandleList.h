#pragma once
// A registry of components of one kind (live renderers, cameras, canvases, event systems) held as
// generation-checked handles: iterating it yields only components that are still alive, so a walk
// whose callbacks destroy members (even freeing them at once, outside a frame) never touches one.
//
// Removing leaves a dead slot in place instead of shifting, so a walk in progress keeps its position;
// iteration is by index and reads the size at every step, so members added during a walk are safe too.
// Dead slots are dropped at the next Add (or Compact), keeping the members in the order they came.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class HandleList {
  public:
    class Iterator {
      public:
        Iterator(const HandleList& list, std::size_t at) : list_(&list), at_(at) { Skip(); }
        T* operator*() const { return list_->At(at_); }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& o) const { return Done() == o.Done() && (Done() || at_ == o.at_); }

      private:
        bool Done() const { return at_ >= list_->handles_.size(); }
        void Skip() {
            while (!Done() && !list_->At(at_)) ++at_;
        }
        const HandleList* list_;
        std::size_t at_;
    };

    void Add(T& member) {
        Compact();
        if (!Contains(member)) handles_.push_back(member.Handle());
    }
    // By handle value: works from the member's destructor too, after its handle went dead.
    void Remove(const T& member) {
        for (ComponentHandle& h : handles_)
            if (h == member.Handle()) h = {};
    }
    bool Contains(const T& member) const {
        return std::find(handles_.begin(), handles_.end(), member.Handle()) != handles_.end();
    }
    void Compact() {
        handles_.erase(std::remove_if(handles_.begin(), handles_.end(),
                                      [](ComponentHandle h) { return !World::Get().Alive(h); }),
                       handles_.end());
    }
    // The live member at a raw position, or nullptr.
    T* At(std::size_t i) const { return static_cast<T*>(World::Get().Resolve(handles_[i])); }
    // The last live member, or nullptr.
    T* Last() const {
        for (std::size_t i = handles_.size(); i-- > 0;)
            if (T* member = At(i)) return member;
        return nullptr;
    }
    T* First() const {
        const Iterator it = begin();
        return it == end() ? nullptr : *it;
    }
    bool Empty() const { return begin() == end(); }
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, handles_.size()); }
    // The raw handles (dead ones included), for snapshots taken before a walk.
    const std::vector<ComponentHandle>& Handles() const { return handles_; }
    std::vector<ComponentHandle>& Handles() { return handles_; }

  private:
    std::vector<ComponentHandle> handles_;
};

}  // namespace engine
