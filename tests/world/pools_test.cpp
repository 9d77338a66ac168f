/*
 * Exercises four kinds of object pool with one shared template function: a list that grows on
 * demand, a round-robin ring, a ring of scene objects that is read without advancing, and a holder
 * of a single instance. Each test sets the template and options first, because Init or IStart uses
 * them to build the instances. Later calls then hand out, switch off or forget what was built.
 */
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "world/PoolListGenericSO.h"
#include "world/PoolObjectGenericSO.h"
#include "world/PoolObjectsEnqueueSO.h"
#include "world/PoolSceneObjectsGenericSO.h"

namespace {

using engine::GameObject;
using engine::World;
using testing_support::EngineFixture;

// Counts its Awake calls, which lets a test tell whether an instance was active while it was being
// built.
class Marker : public engine::Component {
  public:
    void Awake() override { ++awakes; }
    int awakes = 0;
};

// A template whose root sits at local (2, 3) and carries a Marker.
GameObject& MarkerTemplate(GameObject* parent) {
    GameObject& o = World::Get().CreateObject("instance", parent);
    o.transform().SetLocalPosition({2, 3, 0});
    o.AddComponent<Marker>();
    return o;
}

class PoolsTest : public EngineFixture {};

TEST_F(PoolsTest, ListPoolGrowsToTheLargestLevelAndNeverShrinks) {
    Juego1::PoolListGenericSO<Marker> pool;
    pool._prefap = MarkerTemplate;
    pool._positionRespawn = {5, 0, 0};
    pool.Init(3);
    ASSERT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool._respawn->Position(), (engine::Vec3{5, 0, 0}));
    // Two instances are added to the three present. The request for 2 that follows is already met
    // and removes nothing.
    pool.AsegurarCantidad(5);
    EXPECT_EQ(pool.Count(), 5);
    pool.AsegurarCantidad(2);
    EXPECT_EQ(pool.Count(), 5);
    for (Marker* m : pool._objectos) {
        EXPECT_FALSE(m->gameObject().ActiveSelf());
        EXPECT_EQ(m->awakes, 1);  // built active: the creation step ran before the pool switched it off
        EXPECT_EQ(&m->transform().Parent()->Owner(), &pool._respawn->Owner());
    }
    // Init keeps the template's placement; added instances start at the parent's origin.
    EXPECT_EQ(pool._objectos[0]->transform().LocalPosition(), (engine::Vec3{2, 3, 0}));
    EXPECT_EQ(pool._objectos[4]->transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(PoolsTest, WithoutParentInstancesGoToTheSceneRoot) {
    Juego1::PoolListGenericSO<Marker> pool;
    pool._prefap = MarkerTemplate;
    pool._activarParent = false;
    pool.Init(2);
    // With _activarParent off no holder is made at all, so _respawn stays null and must not be
    // followed.
    EXPECT_EQ(pool._respawn, nullptr);
    EXPECT_EQ(pool._objectos[0]->transform().Parent(), nullptr);
}

TEST_F(PoolsTest, RoundRobinHandsOutSlotsInTurnAndReusesActiveOnes) {
    Juego1::PoolObjectsEnqueueSO<Marker> pool;
    pool._prefap = MarkerTemplate;
    pool._cantidadInstancias = 4;
    pool.Init();
    std::vector<int> handedOut;
    for (int i = 0; i < 6; ++i) {
        // Read before the call, since this is the slot Enqueue is about to use. Six requests over
        // four slots give 0, 1, 2, 3, then wrap to 0 and 1.
        handedOut.push_back(pool._index);
        pool.Enqueue({static_cast<float>(i), 0});
    }
    EXPECT_EQ(handedOut, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // The fifth request moved instance 0 although it was still active.
    EXPECT_EQ(pool._objectos[0]->transform().LocalPosition(), (engine::Vec3{4, 0, 0}));
    EXPECT_TRUE(pool._objectos[0]->gameObject().ActiveSelf());
    pool.DisablesSceneObjects();
    for (Marker* m : pool._objectos) EXPECT_FALSE(m->gameObject().ActiveSelf());
}

TEST_F(PoolsTest, SceneObjectPoolReadsTheSameSlotUntilAdvancedAndClearForgets) {
    Juego1::PoolSceneObjectsGenericSO pool;
    pool._prefap = MarkerTemplate;
    pool._cantidadInstancias = 2;
    pool.IStart();
    GameObject* first = pool.GetSceneObject();
    // Reading does not move the index; only EnqueueIndex does. With two slots, two advances lead
    // back to the first object.
    EXPECT_EQ(pool.GetSceneObject(), first);
    EXPECT_EQ(pool.GetSceneObjectComponent<Marker>(), first->GetComponent<Marker>());
    pool.EnqueueIndex();
    EXPECT_NE(pool.GetSceneObject(), first);
    pool.EnqueueIndex();
    EXPECT_EQ(pool.GetSceneObject(), first);

    engine::Transform* oldParent = pool._respawn;
    // Moves the index to 1, so that finding 0 after Clear proves a reset.
    pool.EnqueueIndex();
    pool.Clear();
    EXPECT_EQ(pool._index, 0);
    EXPECT_EQ(pool._respawn, nullptr);
    EXPECT_TRUE(pool._objectos.empty());
    EXPECT_EQ(pool.GetSceneObject(), nullptr);
    pool.IStart();
    // The old holder's address is only compared, never followed, because Clear has already let go
    // of it.
    EXPECT_NE(pool._respawn, oldParent);
    EXPECT_EQ(pool._objectos.size(), 2u);
}

TEST_F(PoolsTest, SingleFormKeepsOneInactiveInstance) {
    Juego1::PoolObjectGenericSO<Marker> pool;
    pool._prefap = MarkerTemplate;
    pool.Init();
    ASSERT_NE(pool.GetComponent(), nullptr);
    // The component and the scene object are two views of the same single instance.
    EXPECT_EQ(pool.GetSceneObject(), &pool.GetComponent()->gameObject());
    EXPECT_FALSE(pool.GetSceneObject()->ActiveSelf());
    pool.ClearObjecto();
    EXPECT_EQ(pool.GetComponent(), nullptr);
}

}  // namespace
