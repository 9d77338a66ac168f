/*
 * Stores pair states packed in entries_, found through two open-addressing tables: slots_ maps a
 * key to its entry index, and heads_ maps a collider to the first entry of a doubly linked list
 * threaded through the entries. Indices, not pointers, tie these together, so entries_ may
 * reallocate freely. Adding a pair fills a slot and links the entry on both colliders' lists;
 * removing one undoes both, then moves the last entry into the gap and repoints whatever named its
 * old index.
 */
#include "engine/physics/PairTable.h"

#include <algorithm>
#include <bit>

namespace engine {

PairTable::PairTable(std::size_t capacity) {
    entries_.reserve(capacity);
    // A capacity of 100 gives bit_ceil(200) = 256 slots and 512 heads; powers of two let a mask
    // replace the modulo.
    Rehash(std::bit_ceil(std::max<std::size_t>(2 * capacity, 8)));
    RehashHeads(2 * slots_.size());  // a pair brings at most two colliders
}

namespace {

std::uint64_t Mix(std::uint64_t h) {
    // Multiplication carries only upwards, so the shifts bring high bits down to where the mask
    // keeps them.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::size_t PairTable::HeadHome(const Collider* c) const {
    return static_cast<std::size_t>(Mix(reinterpret_cast<std::uintptr_t>(c) * 0x9E3779B97F4A7C15ull)) &
           headMask_;
}

std::size_t PairTable::HeadSlotOf(const Collider* c) const {
    // The probe ends because at most half of the slots are taken, so it meets a free one.
    std::size_t i = HeadHome(c);
    while (heads_[i].collider && heads_[i].collider != c) i = (i + 1) & headMask_;
    return i;
}

void PairTable::Link(std::uint32_t index) {
    Entry& e = entries_[index];
    // A key with the same collider twice has one side, so it is not put on one list twice.
    for (int side = 0; side < Sides(e); ++side) {
        const Collider* c = On(e, side);
        std::size_t slot = HeadSlotOf(c);
        if (!heads_[slot].collider) {
            // Growth waits until a new head is really needed; it moves the heads, so the slot is
            // looked up again.
            if (2 * (headCount_ + 1) > heads_.size()) {
                RehashHeads(2 * heads_.size());
                slot = HeadSlotOf(c);
            }
            heads_[slot] = {c, kEmpty};
            ++headCount_;
        }
        const auto s = static_cast<std::size_t>(side);
        e.prev[s] = kEmpty;
        e.next[s] = heads_[slot].first;
        if (e.next[s] != kEmpty) {
            Entry& n = entries_[e.next[s]];
            // The neighbour may hold c on its other side, so its own side is worked out.
            n.prev[static_cast<std::size_t>(SideOf(n, c))] = index;
        }
        heads_[slot].first = index;
    }
}

void PairTable::Unlink(std::uint32_t index) {
    const Entry& e = entries_[index];
    for (int side = 0; side < Sides(e); ++side) {
        const Collider* c = On(e, side);
        const auto s = static_cast<std::size_t>(side);
        const std::uint32_t p = e.prev[s], n = e.next[s];
        if (n != kEmpty) entries_[n].prev[static_cast<std::size_t>(SideOf(entries_[n], c))] = p;
        if (p != kEmpty) {
            entries_[p].next[static_cast<std::size_t>(SideOf(entries_[p], c))] = n;
        } else {
            const std::size_t slot = HeadSlotOf(c);
            // A collider's head goes with its last pair: EraseWith's loop relies on this to stop.
            if (n == kEmpty)
                RemoveHeadAt(slot);
            else
                heads_[slot].first = n;
        }
    }
}

void PairTable::Relink(std::uint32_t from, std::uint32_t index) {
    // Reads the links from the new place, so the entry must have been copied there before.
    const Entry& e = entries_[index];
    for (int side = 0; side < Sides(e); ++side) {
        const Collider* c = On(e, side);
        const auto s = static_cast<std::size_t>(side);
        if (e.next[s] != kEmpty)
            entries_[e.next[s]].prev[static_cast<std::size_t>(SideOf(entries_[e.next[s]], c))] = index;
        if (e.prev[s] != kEmpty)
            entries_[e.prev[s]].next[static_cast<std::size_t>(SideOf(entries_[e.prev[s]], c))] = index;
        else if (Head& h = heads_[HeadSlotOf(c)]; h.first == from)
            h.first = index;
    }
}

void PairTable::RemoveHeadAt(std::size_t hole) {
    // The same gap closing as for the pair index below.
    for (std::size_t j = (hole + 1) & headMask_; heads_[j].collider; j = (j + 1) & headMask_) {
        const std::size_t home = HeadHome(heads_[j].collider);
        if (((j - home) & headMask_) >= ((j - hole) & headMask_)) {
            heads_[hole] = heads_[j];
            hole = j;
        }
    }
    heads_[hole] = {};
    --headCount_;
}

void PairTable::RehashHeads(std::size_t slotCount) {
    std::vector<Head> old(slotCount);
    // After the swap heads_ is empty at the new size; the mask must follow before HeadSlotOf is
    // called.
    old.swap(heads_);
    headMask_ = slotCount - 1;
    for (const Head& h : old)
        if (h.collider) heads_[HeadSlotOf(h.collider)] = h;
}

std::size_t PairTable::Home(PairKey key) const {
    // Pointers share their low (alignment) and high bits: mix everything into the bits the mask keeps.
    return static_cast<std::size_t>(Mix(reinterpret_cast<std::uintptr_t>(key.a) * 0x9E3779B97F4A7C15ull ^
                                        reinterpret_cast<std::uintptr_t>(key.b))) &
           mask_;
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
    // With 8 slots the fifth pair gives 2 * 5 > 8 and doubles them to 16.
    if (2 * (entries_.size() + 1) > slots_.size()) {
        Rehash(2 * slots_.size());
        slot = SlotOf(key);
    }
    const auto index = static_cast<std::uint32_t>(entries_.size());
    slots_[slot] = index;
    entries_.push_back({key, {}, {kEmpty, kEmpty}, {kEmpty, kEmpty}});
    Link(index);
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
    // Each removal takes the collider's first entry off its list, and the last head with it.
    for (std::size_t slot = HeadSlotOf(c); heads_[slot].collider; slot = HeadSlotOf(c))
        RemoveAt(SlotOf(entries_[heads_[slot].first].key));
}

void PairTable::RemoveAt(std::size_t hole) {
    const std::uint32_t index = slots_[hole];
    // Close the gap in the probe run: a later entry moves back into the hole unless its home lies
    // (cyclically) after the hole, where a search for it would never pass the hole.
    for (std::size_t j = (hole + 1) & mask_; slots_[j] != kEmpty; j = (j + 1) & mask_) {
        const std::size_t home = Home(entries_[slots_[j]].key);
        // With mask 7, hole 6 and j 0: home 5 gives 3 >= 2 and moves back, home 7 gives 1 >= 2 and
        // stays.
        if (((j - home) & mask_) >= ((j - hole) & mask_)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = kEmpty;
    // Done before the move below, so the last entry is copied with links that no longer name the
    // removed one.
    Unlink(index);
    const auto last = static_cast<std::uint32_t>(entries_.size() - 1);
    if (index != last) {
        // Looked up while entries_[last] still holds its key, which SlotOf compares.
        slots_[SlotOf(entries_[last].key)] = index;
        entries_[index] = entries_[last];
        Relink(last, index);
    }
    entries_.pop_back();
}

void PairTable::Rehash(std::size_t slotCount) {
    // The slots are rebuilt from entries_ alone, whose order and indices stay, so the lists remain
    // valid.
    slots_.assign(slotCount, kEmpty);
    mask_ = slotCount - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        slots_[SlotOf(entries_[i].key)] = static_cast<std::uint32_t>(i);
}

void PairTable::Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmpty);
    std::fill(heads_.begin(), heads_.end(), Head{});
    headCount_ = 0;
}

}  // namespace engine
