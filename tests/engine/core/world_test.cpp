/*
 * Checks when component callbacks run and when objects die: probes append to one shared log, which
 * is compared with an exact sequence. Tests build objects through the single World, step the
 * engine with Frames, and read the log, the object count or the transforms in between. A check
 * made before Frames shows what a call does at once; one made after it shows what waited for the
 * loop. The log outlives a test, so the fixture empties it during set-up, and tests clear it again
 * when only later steps matter.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;
using testing_support::EngineFixture;

std::vector<std::string> gLog;

// Records every lifecycle callback as "<tag>:<callback>".
class Probe : public engine::Component {
  public:
    explicit Probe(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
    // A lower value runs earlier: the scene test below gets -100 before 0 before 5.
    int ExecutionOrder() const override { return order_; }
    void Awake() override { gLog.push_back(tag_ + ":awake"); }
    void OnEnable() override { gLog.push_back(tag_ + ":enable"); }
    void Start() override { gLog.push_back(tag_ + ":start"); }
    void Update() override { gLog.push_back(tag_ + ":update"); }
    void OnDisable() override { gLog.push_back(tag_ + ":disable"); }
    void OnDestroy() override { gLog.push_back(tag_ + ":destroy"); }

  private:
    std::string tag_;
    int order_;
};

// Says when the component's memory is freed.
class Freed : public engine::Component {
  public:
    // Keeps a reference, so the bool must outlive the component; below it is a local of the test
    // whose frame frees the component.
    explicit Freed(bool& freed) : freed_(freed) {}
    // Set in the destructor and not in OnDestroy, because teardown and freeing are different
    // moments and this marks the second.
    ~Freed() override { freed_ = true; }

  private:
    bool& freed_;
};

class WorldTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gLog.clear();
    }
};

TEST_F(WorldTest, CreationRunsAtOnceAndFirstFrameBeforeUpdates) {
    GameObject& o = World::Get().CreateObject("o");
    o.AddComponent<Probe>("a");
    // No frame has run yet, so both callbacks came from inside AddComponent.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable"}));
    Frames(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(WorldTest, InactiveObjectDefersCreationUntilFirstActivation) {
    GameObject& o = World::Get().CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Probe>("a");
    Frames(1);
    EXPECT_TRUE(gLog.empty());
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update"}));
}

TEST_F(WorldTest, DeactivatingAParentReachesChildrenButNotInactiveOnes) {
    GameObject& parent = World::Get().CreateObject("p");
    GameObject& child = World::Get().CreateObject("c", &parent);
    GameObject& sleeper = World::Get().CreateObject("s", &parent);
    child.AddComponent<Probe>("c");
    // Switched off before its probe is added, so the probe never awakes and no "s:" entry may show
    // up later, neither disable nor enable.
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>("s");
    Frames(1);
    gLog.clear();
    parent.SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:disable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The parent does not touch the child's own flag, which is what lets the child come back when
    // the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:disable"}));  // no updates while inactive
    parent.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(WorldTest, SceneBuildRunsCreationStepsByExecutionOrder) {
    // The orders are added as 5, -100, 0, so neither creation order nor its reverse would give the
    // expected log. Callbacks must wait until the builder has added everything, or "late" would
    // awake first.
    World::Get().RegisterScene(0, "boot", [] {
        World::Get().CreateObject("x").AddComponent<Probe>("late", 5);
        World::Get().CreateObject("y").AddComponent<Probe>("boot", -100);
        World::Get().CreateObject("z").AddComponent<Probe>("plain", 0);
    });
    World::Get().LoadScene(0);
    // Each component gets awake and enable as a pair before the next one's turn, while the frame
    // below runs all starts before the first update.
    EXPECT_EQ(gLog, (std::vector<std::string>{"boot:awake", "boot:enable", "plain:awake", "plain:enable",
                                              "late:awake", "late:enable"}));
    gLog.clear();
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"boot:start", "plain:start", "late:start", "boot:update",
                                              "plain:update", "late:update"}));
}

TEST_F(WorldTest, SceneLoadKeepsPersistentObjectsAndReplacesTheRest) {
    // Filled in by the builder, which holds it by reference, so scene 0 may only be loaded while
    // this test body runs.
    GameObject* keeper = nullptr;
    World::Get().RegisterScene(0, "a", [&] {
        keeper = &World::Get().CreateObject("keeper");
        keeper->MarkPersistent();
        World::Get().CreateObject("scene-a-object").AddComponent<Probe>("a");
    });
    World::Get().RegisterScene(1, "b", [] { World::Get().CreateObject("scene-b-object"); });
    World::Get().LoadScene(0);
    Frames(1);
    World::Get().LoadSceneAsync(1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 0);  // not before the frame boundary
    gLog.clear();
    Frames(1);
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:disable", "a:destroy"}));
    std::vector<std::string> names;
    for (GameObject* r : World::Get().Roots()) names.push_back(r->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"keeper", "scene-b-object"}));
}

// A scene left with a hidden panel (a dialog never opened): its children must not wake on the way out.
TEST_F(WorldTest, DestroyingAnInactiveParentNeverWakesItsChildren) {
    World::Get().RegisterScene(0, "a", [] {
        GameObject& panel = World::Get().CreateObject("panel");
        // The probe is added while the panel is still active. The log stays empty because its
        // awake waits for the builder to end, and by then the panel is off.
        World::Get().CreateObject("label", &panel).AddComponent<Probe>("label");
        panel.SetActive(false);
    });
    World::Get().RegisterScene(1, "b", [] {});
    World::Get().LoadScene(0);
    Frames(1);
    World::Get().LoadSceneAsync(1);
    Frames(2);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& o = World::Get().CreateObject("o");
    // A weak pointer watches the object's life without prolonging it, and can still be asked after
    // the frame, when the reference o is dangling.
    const auto token = std::weak_ptr<const void>(o.LifeToken());
    o.AddComponent<Probe>("a");
    World::Get().Destroy(o);
    EXPECT_FALSE(token.expired());
    Frames(1);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(World::Get().ObjectCount(), 0);
}

// Inside a frame DestroyImmediate tears the object down at once, but its memory waits for the frame's
// end: whatever the frame still holds of it (a collision pair, a caller's reference) stays valid.
TEST_F(WorldTest, DestroyImmediateTearsDownAtOnceAndFreesAtTheFrameBoundary) {
    GameObject& o = World::Get().CreateObject("o");
    o.AddComponent<Probe>("a");
    // freedInFrame starts true so that the test fails if the hook never runs.
    bool freed = false, freedInFrame = true, done = false;
    o.AddComponent<Freed>(freed);
    Frames(1);
    gLog.clear();
    engine::Loop::Get().AddHook(engine::Stage::Events, [&] {
        // The hook is called again in later frames; exchange returns the old value, so only the
        // first call destroys o and the rest leave the dead reference alone.
        if (std::exchange(done, true)) return;
        World::Get().DestroyImmediate(o);
        freedInFrame = freed;
    });
    Frames(1);
    EXPECT_FALSE(freedInFrame);
    EXPECT_TRUE(freed);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:disable", "a:destroy"}));
    EXPECT_EQ(World::Get().ObjectCount(), 0);
}

// A destroyed child leaves its live parent before it is freed: the parent keeps no pointer to it.
TEST_F(WorldTest, ADestroyedChildLeavesItsLiveParent) {
    GameObject& parent = World::Get().CreateObject("p");
    for (bool immediate : {false, true}) {
        GameObject& child = World::Get().CreateObject("c", &parent);
        immediate ? World::Get().DestroyImmediate(child) : World::Get().Destroy(child);
        Frames(1);
        EXPECT_TRUE(parent.transform().Children().empty()) << immediate;
    }
}

// A new object's Start runs before the frame's physics steps, so the first step sees what it set up.
TEST_F(WorldTest, StartRunsBeforeTheFramesPhysicsSteps) {
    engine::Loop::Get().AddHook(engine::Stage::FixedStep, [] { gLog.emplace_back("step"); });
    World::Get().CreateObject("o").AddComponent<Probe>("a");
    gLog.clear();
    // Two whole fixed steps fit into this frame. The spare half keeps float rounding from turning
    // them into one or three.
    Frames(1, 2.5f * engine::Time::kFixedDeltaTime);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:start", "step", "step", "a:update"}));
}

TEST_F(WorldTest, SetParentKeepsOrDropsTheWorldPlacement) {
    GameObject& parent = World::Get().CreateObject("p");
    // With these settings a local (x, y) lands at world (10 - 2y, 5 + 2x), which gives the numbers
    // expected below.
    parent.transform().SetLocalPosition({10, 5, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& kept = World::Get().CreateObject("kept");
    kept.transform().SetPosition({11, 5, 0});
    kept.transform().SetRotationZ(30);
    kept.transform().SetParent(&parent.transform(), true);
    const Vec3 p = kept.transform().Position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(kept.transform().RotationZ(), 30, 1e-4);
    // The world scale stays 1 under a parent scaled by 2, so the local scale had to become 0.5.
    EXPECT_NEAR(kept.transform().LossyScale().x, 1, 1e-6);
    // Local (1, 0) rotated by 90 and scaled by 2 lands 2 m above the parent.
    EXPECT_NEAR(kept.transform().LocalPosition().x, 0, 1e-5);
    // From 11 = 10 - 2y comes y = -0.5, and from 5 = 5 + 2x comes x = 0.
    EXPECT_NEAR(kept.transform().LocalPosition().y, -0.5, 1e-5);

    GameObject& moved = World::Get().CreateObject("moved");
    moved.transform().SetLocalPosition({1, 0, 0});
    moved.transform().SetParent(&parent.transform(), false);
    EXPECT_NEAR(moved.transform().Position().x, 10, 1e-5);
    EXPECT_NEAR(moved.transform().Position().y, 7, 1e-5);
    EXPECT_EQ(parent.transform().ChildCount(), 2);
    EXPECT_EQ(moved.transform().SiblingIndex(), 1);
    moved.transform().SetAsFirstSibling();
    EXPECT_EQ(&parent.transform().Child(0), &moved.transform());
}

TEST_F(WorldTest, ParentingUnderAnInactiveObjectDeactivates) {
    GameObject& hidden = World::Get().CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& o = World::Get().CreateObject("o");
    o.AddComponent<Probe>("a");
    gLog.clear();
    // No frame follows, so the disable has to come from inside SetParent itself.
    o.transform().SetParent(&hidden.transform());
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:disable"}));
    EXPECT_FALSE(o.ActiveInHierarchy());
}

}  // namespace
