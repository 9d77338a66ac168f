#pragma once
// Engine-internal: the state the physics world keeps per pair of touching colliders, in storage sized
// up front, so that pairs starting and ending every step take nothing from the heap.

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
// shrinks (Clear keeps it).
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
    };
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    std::size_t Home(PairKey key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::size_t SlotOf(PairKey key) const;
    void RemoveAt(std::size_t slot);
    void Rehash(std::size_t slotCount);

    std::vector<Entry> entries_;  // unordered; removal moves the last entry into the gap
    std::vector<std::uint32_t>
        slots_;  // indices into entries_, linear probing; a power of two, at most half full
    std::size_t mask_ = 0;
};

}  // namespace engine
