/*
 * Runs the same random operations on PairTable and on a std::map and requires both to hold the
 * same pairs with the same counts. The touching field serves as a counter here, so a lost or
 * duplicated entry shows up as a wrong number as well as a wrong size.
 */
#include "engine/physics/PairTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace engine {
namespace {

// Stand-ins for colliders: the table only compares and hashes the addresses.
const Collider* C(std::uintptr_t i) {
    // Addresses lie 16 bytes apart from a nonzero base, so index 3 gives 0x10030. They point at no
    // object and must never be dereferenced.
    return reinterpret_cast<const Collider*>(0x10000 + 16 * i);
}

using Reference = std::map<PairKey, int>;

// Looks up all pairs with x < y, so absent keys are checked as well as present ones. A failed
// ASSERT returns from this function but does not stop the caller's loop.
void ExpectSame(PairTable& table, const Reference& ref, int colliders) {
    ASSERT_EQ(table.Size(), ref.size());
    for (int x = 0; x < colliders; ++x)
        for (int y = x + 1; y < colliders; ++y) {
            const PairKey k =
                PairKey::Of(C(static_cast<std::uintptr_t>(x)), C(static_cast<std::uintptr_t>(y)));
            const auto it = ref.find(k);
            const PairState* s = table.Find(k);
            ASSERT_EQ(s != nullptr, it != ref.end()) << x << "," << y;
            if (s) {
                ASSERT_EQ(s->touching, it->second) << x << "," << y;
            }
        }
}

// Random adds, erases and colliders dropped, checked against std::map. A small start (8 pairs) and
// few colliders make long probe runs, wrap-around, removal from the middle of runs and growth.
TEST(PairTableTest, BehavesAsAMapThroughGrowthAndRemoval) {
    for (const int colliders : {6, 24, 90}) {
        PairTable table(8);
        Reference ref;
        // Seeding with the collider count makes a failing run repeatable.
        std::mt19937 rng(static_cast<unsigned>(colliders));
        auto pick = [&] { return C(std::uniform_int_distribution<std::uintptr_t>(0, colliders - 1)(rng)); };
        for (int op = 0; op < 4000; ++op) {
            const Collider* x = pick();
            const Collider* y = pick();
            const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
            // When x equals y, a roll below 55 falls through to the erase branch, where it asks
            // for a pair that was never added and must change nothing.
            if (roll < 55 && x != y) {
                bool added = false;
                // The table gets the pair as (y, x) and the map as (x, y), so both orders must
                // yield one key. A new entry has to start at zero for the counts to agree.
                ++table.FindOrAdd(PairKey::Of(y, x), added).touching;
                // Must come before the map is updated, since afterwards the pair is always present
                // there.
                ASSERT_EQ(added, ref.count(PairKey::Of(x, y)) == 0);
                ++ref[PairKey::Of(x, y)];
            } else if (roll < 90) {
                table.Erase(PairKey::Of(x, y));
                ref.erase(PairKey::Of(x, y));
            } else {
                table.EraseWith(x);
                std::erase_if(ref, [x](const auto& e) { return e.first.a == x || e.first.b == x; });
            }
            if (op % 97 == 0) ExpectSame(table, ref, colliders);
        }
        ExpectSame(table, ref, colliders);
        table.Clear();
        ExpectSame(table, {}, colliders);
    }
}

}  // namespace
}  // namespace engine
