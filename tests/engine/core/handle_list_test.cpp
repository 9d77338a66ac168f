#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HandleList.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::HandleList;
using engine::World;
using testing_support::EngineFixture;

class Member : public engine::Component {
  public:
    explicit Member(int id) : id(id) {}
    int id;
};

class HandleListTest : public EngineFixture {
  protected:
    Member& Make(int id) { return World::Get().CreateObject("m").AddComponent<Member>(id); }
    static std::vector<int> Ids(const HandleList<Member>& list) {
        std::vector<int> ids;
        for (Member* m : list) ids.push_back(m->id);
        return ids;
    }
};

// The registries draw and dispatch in the order members came: removals and re-adds, in any mix and
// across the compactions a long run makes, keep it, and every member is listed once.
TEST_F(HandleListTest, KeepsArrivalOrderThroughAnyMixOfAddsAndRemoves) {
    constexpr int kMembers = 300;
    std::vector<Member*> members;
    for (int i = 0; i < kMembers; ++i) members.push_back(&Make(i));
    HandleList<Member> list;
    std::vector<int> expected;  // the reference: arrival order of the members listed now
    std::mt19937 random(7);
    for (int step = 0; step < 5000; ++step) {
        Member& m = *members[random() % kMembers];
        const bool listed = std::find(expected.begin(), expected.end(), m.id) != expected.end();
        const bool add = random() % 2;
        if (add) {
            list.Add(m);
            if (!listed) expected.push_back(m.id);
        } else {
            list.Remove(m);
            std::erase(expected, m.id);
        }
        ASSERT_EQ(list.Contains(m), add);
    }
    EXPECT_EQ(Ids(list), expected);
    for (Member* m : members)
        EXPECT_EQ(list.Contains(*m), std::find(expected.begin(), expected.end(), m->id) != expected.end());
    // Storage stays within a small multiple of the members listed, dead slots and all.
    EXPECT_LE(list.Handles().size(), 2 * static_cast<std::size_t>(kMembers) + 8);
}

// A member destroyed without leaving the list is skipped, dropped at the next compaction, and a new
// member that reuses its slot is a different member.
TEST_F(HandleListTest, DestroyedMembersAreSkippedAndTheirSlotsReusedSafely) {
    HandleList<Member> list;
    Member& a = Make(1);
    Member& b = Make(2);
    list.Add(a);
    list.Add(b);
    World::Get().DestroyImmediate(a.gameObject());
    EXPECT_EQ(Ids(list), std::vector<int>{2});
    Member& c = Make(3);  // may take a's component slot
    EXPECT_FALSE(list.Contains(c));
    list.Add(c);
    list.Compact();
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.Handles().size(), 2u);
    list.Remove(c);
    EXPECT_EQ(Ids(list), std::vector<int>{2});
}

// A walk whose callback removes later members and adds new ones skips the removed, sees no member twice
// and ends where it began to end; the new member is listed after it.
TEST_F(HandleListTest, AWalkSurvivesRemovalsAndAddsDuringIt) {
    HandleList<Member> list;
    std::vector<Member*> members;
    for (int i = 0; i < 6; ++i) list.Add(*members.emplace_back(&Make(i)));
    std::vector<int> seen;
    for (Member* m : list) {
        seen.push_back(m->id);
        if (m->id == 1) {
            list.Remove(*members[3]);
            list.Add(Make(10));
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 4, 5, 10}));
}

// After a sort the list still finds each member where the sort put it.
TEST_F(HandleListTest, SortKeepsMembersFindable) {
    HandleList<Member> list;
    std::vector<Member*> members;
    for (int i = 0; i < 5; ++i) list.Add(*members.emplace_back(&Make(i)));
    list.Remove(*members[2]);
    list.Sort([](engine::ComponentHandle a, engine::ComponentHandle b) {
        return static_cast<Member*>(World::Get().Resolve(a))->id >
               static_cast<Member*>(World::Get().Resolve(b))->id;
    });
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 3, 1, 0}));
    list.Remove(*members[3]);
    list.Add(*members[2]);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 1, 0, 2}));
}

}  // namespace
