#pragma once
// Generation-checked references to components, for the engine's own queues and registries.
//
// Every component gets a slot while it is attached; the slot's generation is bumped when the component
// is torn down, so a handle taken before resolves to nullptr afterwards and a queue holding it skips
// the entry instead of touching freed memory. Handles are two integers: copying or storing one
// allocates nothing, and resolving one is an index and a compare.

#include <cstdint>
#include <vector>

namespace engine {

class Component;

struct ComponentHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never matches a slot: a default handle is dead
    bool operator==(const ComponentHandle&) const = default;
};

class ComponentSlots {
  public:
    ComponentHandle Acquire(Component& component) {
        std::uint32_t slot;
        if (free_.empty()) {
            slot = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        slots_[slot].component = &component;
        return {slot, slots_[slot].generation};
    }
    void Release(ComponentHandle h) {
        if (!Resolve(h)) return;
        Slot& s = slots_[h.slot];
        s.component = nullptr;
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        free_.push_back(h.slot);
    }
    bool Alive(ComponentHandle h) const {
        return h.slot < slots_.size() && slots_[h.slot].generation == h.generation;
    }
    Component* Resolve(ComponentHandle h) const {
        if (h.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.slot];
        return s.generation == h.generation ? s.component : nullptr;
    }

  private:
    struct Slot {
        Component* component = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
