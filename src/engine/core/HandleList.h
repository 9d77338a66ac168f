#pragma once
// A registry of components of one kind (live renderers, cameras, canvases, event systems) held as
// generation-checked handles: iterating it yields only components that are still alive, so a walk
// whose callbacks destroy members (even freeing them at once, outside a frame) never touches one.
//
// Removing leaves a dead slot in place instead of shifting, so a walk in progress keeps its position;
// iteration is by index and reads the size at every step, so members added during a walk are safe too.
// Dead slots are dropped by Compact, keeping the members in the order they came; Add compacts only when
// the storage is full, so adding and removing cost O(1) amortised whatever the list's size (a level of
// a thousand sprites enables and disables each once per restart). A back index from the handle's slot
// to the member's position finds a member without a search.

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
        if (Contains(member)) return;
        if (handles_.size() == handles_.capacity()) {
            Compact();
            // At least half the storage free before the next compaction: amortised O(1).
            if (2 * handles_.size() > handles_.capacity()) handles_.reserve(2 * handles_.capacity() + 8);
        }
        const ComponentHandle h = member.Handle();
        if (h.slot >= at_.size()) at_.resize(h.slot + 1, kAbsent);
        at_[h.slot] = static_cast<std::uint32_t>(handles_.size());
        handles_.push_back(h);
    }
    // By handle value: works from the member's destructor too, after its handle went dead.
    void Remove(const T& member) {
        const std::size_t i = PositionOf(member.Handle());
        if (i == kAbsent) return;
        handles_[i] = {};
        at_[member.Handle().slot] = kAbsent;
    }
    bool Contains(const T& member) const { return PositionOf(member.Handle()) != kAbsent; }
    void Compact() {
        std::size_t kept = 0;
        for (const ComponentHandle h : handles_) {
            if (!World::Get().Alive(h)) {
                if (h.slot < at_.size() && at_[h.slot] != kAbsent && handles_[at_[h.slot]] == h)
                    at_[h.slot] = kAbsent;
                continue;
            }
            at_[h.slot] = static_cast<std::uint32_t>(kept);
            handles_[kept++] = h;
        }
        handles_.resize(kept);
    }
    void Reserve(std::size_t n) { handles_.reserve(n); }
    // Reorders the members by a strict weak order on live members (dead slots are dropped first).
    template <class Less>
    void Sort(Less less) {
        Compact();
        std::sort(handles_.begin(), handles_.end(), less);
        for (std::size_t i = 0; i < handles_.size(); ++i)
            at_[handles_[i].slot] = static_cast<std::uint32_t>(i);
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

  private:
    static constexpr std::uint32_t kAbsent = 0xffffffffu;
    std::size_t PositionOf(ComponentHandle h) const {
        if (h.slot >= at_.size() || at_[h.slot] == kAbsent) return kAbsent;
        const std::uint32_t i = at_[h.slot];
        return handles_[i] == h ? i : kAbsent;
    }

    std::vector<ComponentHandle> handles_;
    std::vector<std::uint32_t> at_;  // by handle slot: the position in handles_, or kAbsent
};

}  // namespace engine
