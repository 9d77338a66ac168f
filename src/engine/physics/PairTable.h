#pragma once
// Engine-internal: the state the physics world keeps per pair of touching colliders, in storage sized
// up front, so that pairs starting and ending every step take nothing from the heap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// An unordered pair of colliders, held with a < b. The colliders are identities only: a key may
// outlive them until the world drops their pairs.
struct PairKey {
    const Collider* a;
    const Collider* b;
    static PairKey Of(const Collider* x, const Collider* y) { return x < y ? PairKey{x, y} : PairKey{y, x}; }
    bool operator==(const PairKey&) const = default;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

struct PairState {
    int touching = 0;  // solver contacts plus the world's own kinematic overlaps between the two colliders
    bool trigger = false;
};

// A hash map from PairKey to PairState: the states packed in a vector, an open-addressing index over
// them. Storage for `capacity` pairs is taken at construction; past that it doubles, and it never
// shrinks (Clear keeps it). Each entry is also on a list per collider (a second index from collider to
// its list's first entry), so forgetting a collider's pairs costs the pairs it is in, not the table's size.
class PairTable {
  public:
    explicit PairTable(std::size_t capacity);

    // The pair's state, a fresh one added when absent (`added` tells). The reference is valid until
    // the next call that adds or erases.
    PairState& FindOrAdd(PairKey key, bool& added);
    // nullptr when absent; valid like FindOrAdd's reference.
    PairState* Find(PairKey key);
    void Erase(PairKey key);
    // Forgets every pair the collider is in.
    void EraseWith(const Collider* c);
    void Clear();
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        PairKey key;
        PairState state;
        // Neighbours on key.a's list [0] and key.b's list [1] (kEmpty at the ends).
        std::array<std::uint32_t, 2> next, prev;
    };
    struct Head {
        const Collider* collider = nullptr;  // null: a free slot
        std::uint32_t first = 0;
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    static int Sides(const Entry& e) { return e.key.a == e.key.b ? 1 : 2; }
    static const Collider* On(const Entry& e, int side) { return side == 0 ? e.key.a : e.key.b; }
    static int SideOf(const Entry& e, const Collider* c) { return e.key.a == c ? 0 : 1; }
    std::size_t HeadHome(const Collider* c) const;
    // The slot of the collider's head, or the free slot where it would go.
    std::size_t HeadSlotOf(const Collider* c) const;
    void Link(std::uint32_t index);
    void Unlink(std::uint32_t index);
    // Points the lists at `index` where they pointed at `from` (the entry moved there).
    void Relink(std::uint32_t from, std::uint32_t index);
    void RemoveHeadAt(std::size_t hole);
    void RehashHeads(std::size_t slotCount);

    std::size_t Home(PairKey key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::size_t SlotOf(PairKey key) const;
    void RemoveAt(std::size_t slot);
    void Rehash(std::size_t slotCount);

    std::vector<Entry> entries_;  // unordered; removal moves the last entry into the gap
    std::vector<std::uint32_t>
        slots_;  // indices into entries_, linear probing; a power of two, at most half full
    std::size_t mask_ = 0;
    std::vector<Head> heads_;  // linear probing; a power of two, at most half full
    std::size_t headMask_ = 0;
    std::size_t headCount_ = 0;
};

}  // namespace engine
