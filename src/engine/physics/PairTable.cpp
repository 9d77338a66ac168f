#include "engine/physics/PairTable.h"

#include <algorithm>
#include <bit>

namespace engine {

PairTable::PairTable(std::size_t capacity) {
    entries_.reserve(capacity);
    Rehash(std::bit_ceil(std::max<std::size_t>(2 * capacity, 8)));
}

std::size_t PairTable::Home(PairKey key) const {
    // Pointers share their low (alignment) and high bits: mix everything into the bits the mask keeps.
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.a) * 0x9E3779B97F4A7C15ull ^
                      reinterpret_cast<std::uintptr_t>(key.b);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & mask_;
}

std::size_t PairTable::SlotOf(PairKey key) const {
    std::size_t i = Home(key);
    while (slots_[i] != kEmpty && !(entries_[slots_[i]].key == key)) i = (i + 1) & mask_;
    return i;
}

PairState& PairTable::FindOrAdd(PairKey key, bool& added) {
    std::size_t slot = SlotOf(key);
    added = slots_[slot] == kEmpty;
    if (!added) return entries_[slots_[slot]].state;
    if (2 * (entries_.size() + 1) > slots_.size()) {
        Rehash(2 * slots_.size());
        slot = SlotOf(key);
    }
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({key, {}});
    return entries_.back().state;
}

PairState* PairTable::Find(PairKey key) {
    const std::uint32_t index = slots_[SlotOf(key)];
    return index == kEmpty ? nullptr : &entries_[index].state;
}

void PairTable::Erase(PairKey key) {
    const std::size_t slot = SlotOf(key);
    if (slots_[slot] != kEmpty) RemoveAt(slot);
}

void PairTable::EraseWith(const Collider* c) {
    for (std::size_t i = 0; i < entries_.size();) {
        const PairKey key = entries_[i].key;
        if (key.a == c || key.b == c)
            RemoveAt(SlotOf(key));  // the last entry moves to i: look at i again
        else
            ++i;
    }
}

void PairTable::RemoveAt(std::size_t hole) {
    const std::uint32_t index = slots_[hole];
    // Close the gap in the probe run: a later entry moves back into the hole unless its home lies
    // (cyclically) after the hole, where a search for it would never pass the hole.
    for (std::size_t j = (hole + 1) & mask_; slots_[j] != kEmpty; j = (j + 1) & mask_) {
        const std::size_t home = Home(entries_[slots_[j]].key);
        if (((j - home) & mask_) >= ((j - hole) & mask_)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = kEmpty;
    const auto last = static_cast<std::uint32_t>(entries_.size() - 1);
    if (index != last) {
        slots_[SlotOf(entries_[last].key)] = index;
        entries_[index] = entries_[last];
    }
    entries_.pop_back();
}

void PairTable::Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, kEmpty);
    mask_ = slotCount - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        slots_[SlotOf(entries_[i].key)] = static_cast<std::uint32_t>(i);
}

void PairTable::Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmpty);
}

}  // namespace engine
