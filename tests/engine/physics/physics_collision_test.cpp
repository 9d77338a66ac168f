#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Steps until the recorder has seen a collision (or gives up).
bool StepUntilHit(Recorder& r, int maxSteps = 500) {
    for (int i = 0; i < maxSteps && r.collisions.empty(); ++i) PhysicsTest::Step();
    return !r.collisions.empty();
}

class DropTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// The contact's relative speed is the approach speed, taken before the solver stops the ball: at most
// one step of gravity (g * 0.02 s = 0.2 m/s) away from the free-fall speed sqrt(2 g h).
TEST_P(DropTest, ContactReportsTheApproachSpeed) {
    const float h = GetParam();
    const float radius = 0.25f;
    auto& groundRec = Ground().AddComponent<Recorder>();
    GameObject& ball = Ball({0.f, h + radius});
    auto& ballRec = ball.AddComponent<Recorder>();

    ASSERT_TRUE(StepUntilHit(ballRec));
    const float expected = std::sqrt(2.f * 9.81f * h);
    const Collision& seenByBall = ballRec.collisions.front();
    EXPECT_NEAR(seenByBall.relativeVelocity.Length(), expected, 9.81f * Time::kFixedDeltaTime);
    EXPECT_GT(seenByBall.relativeVelocity.y, 0.f);  // the ground comes up at the ball
    EXPECT_NEAR(seenByBall.normal.y, 1.f, 1e-3f);   // from the ground towards the ball
    EXPECT_EQ(seenByBall.gameObject->Tag(), "Ground");
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.contacts[0].y, 0.f, 0.05f);

    ASSERT_EQ(groundRec.collisions.size(), 1u);
    const Collision& seenByGround = groundRec.collisions.front();
    EXPECT_FLOAT_EQ(seenByGround.relativeVelocity.y, -seenByBall.relativeVelocity.y);
    EXPECT_EQ(seenByGround.rigidbody, &Body(ball));
    EXPECT_NEAR(seenByGround.normal.y, -1.f, 1e-3f);

    // Resting on the ground raises nothing more.
    Step(100);
    EXPECT_EQ(ballRec.collisions.size(), 1u);
    EXPECT_EQ(groundRec.collisions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Heights, DropTest, ::testing::Values(0.2f, 1.f, 2.5f, 6.f, 12.f),
                         [](const auto& info) {
                             return "From" + std::to_string(static_cast<int>(info.param * 10.f)) +
                                    "Decimetres";
                         });

// Two moving bodies: each sees the other's velocity minus its own at the contact, not only one half of
// it. Gravity is off, so the approach velocities are the ones set.
TEST_F(PhysicsTest, ContactBetweenTwoMovingBodiesReportsTheirVelocityDifference) {
    struct Case {
        const char* name;
        Vec2 aAt, aVelocity, bAt, bVelocity;
    };
    const Case cases[] = {
        {"head-on", {-1.f, 0.f}, {3.f, 0.f}, {1.f, 0.f}, {-5.f, 0.f}},
        {"catching up", {-1.f, 0.f}, {6.f, 0.f}, {1.f, 0.f}, {2.f, 0.f}},
        {"across", {-1.f, 0.f}, {4.f, 0.f}, {0.f, 1.f}, {0.f, -3.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject& a = Ball(c.aAt);
        GameObject& b = Ball(c.bAt);
        auto& aRec = a.AddComponent<Recorder>();
        auto& bRec = b.AddComponent<Recorder>();
        for (GameObject* o : {&a, &b}) Body(*o).SetGravityScale(0.f);
        Body(a).SetVelocity(c.aVelocity);
        Body(b).SetVelocity(c.bVelocity);

        ASSERT_TRUE(StepUntilHit(aRec, 100));
        ASSERT_EQ(bRec.collisions.size(), 1u);
        const Vec2 seenByA = aRec.collisions.front().relativeVelocity;
        const Vec2 seenByB = bRec.collisions.front().relativeVelocity;
        const Vec2 expected = c.bVelocity - c.aVelocity;
        EXPECT_NEAR(seenByA.x, expected.x, 1e-3f);
        EXPECT_NEAR(seenByA.y, expected.y, 1e-3f);
        EXPECT_NEAR(seenByB.x, -expected.x, 1e-3f);
        EXPECT_NEAR(seenByB.y, -expected.y, 1e-3f);
    }
}

TEST_F(PhysicsTest, BouncinessComesFromTheMaterial) {
    Ground().GetComponent<BoxCollider>()->SetMaterial({0.4f, 0.f});
    GameObject& lively = Ball({-2.f, 2.25f});
    lively.GetComponent<CircleCollider>()->SetMaterial({0.4f, 1.f});
    GameObject& dull = Ball({2.f, 2.25f});
    float liveTop = 0.f, dullTop = 0.f;
    Step(40);  // both have landed by now
    for (int i = 0; i < 60; ++i) {
        Step();
        liveTop = std::max(liveTop, Pos(lively).y);
        dullTop = std::max(dullTop, Pos(dull).y);
    }
    EXPECT_GT(liveTop, 0.25f + 1.6f);  // back up to most of its 2 m
    EXPECT_LT(dullTop, 0.3f);
}

struct LayerCase {
    int ball, ground;
    bool ignore;  // IgnoreLayerCollision(ball, ground)
    bool collides;
};

class LayerTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, MatrixDecidesWhetherPairsCollide) {
    const LayerCase c = GetParam();
    Physics::IgnoreLayerCollision(10, 18, true);  // some unrelated pair is always ignored
    Physics::IgnoreLayerCollision(c.ball, c.ground, c.ignore);
    Ground(0.f, c.ground);
    GameObject& ball = Ball({0.f, 1.f});
    ball.SetLayer(c.ball);
    auto& rec = ball.AddComponent<Recorder>();
    Step(100);
    EXPECT_EQ(!rec.collisions.empty(), c.collides);
    EXPECT_EQ(Pos(ball).y > 0.f, c.collides);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerTest,
                         ::testing::Values(LayerCase{0, 0, false, true}, LayerCase{10, 18, false, true},
                                           LayerCase{10, 19, false, true}, LayerCase{19, 18, true, false},
                                           LayerCase{18, 19, true, false}, LayerCase{31, 31, true, false},
                                           LayerCase{5, 31, false, true}),
                         [](const auto& info) {
                             return "Layer" + std::to_string(info.param.ball) + "On" +
                                    std::to_string(info.param.ground) +
                                    (info.param.ignore ? "_Ignored" : "_Kept");
                         });

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndBoundsChecked) {
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(-1, 40);  // ignored
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 40));
}

TEST_F(PhysicsTest, ChangingTheLayerRefiltersARestingBody) {
    Physics::IgnoreLayerCollision(19, 18);
    Ground(0.f, 18);
    GameObject& ball = Ball({0.f, 0.26f});
    ball.SetLayer(10);
    Step(50);
    ASSERT_NEAR(Pos(ball).y, 0.25f, 0.03f);
    ball.SetLayer(19);  // the low-gravity layer, not colliding with the ground
    Step(50);
    EXPECT_LT(Pos(ball).y, -1.f);
}

// A trigger tagged "Water" across the ball's fall; several triggers in a row.
TEST_F(PhysicsTest, TriggersReportTheOtherObjectsTagOncePerEntry) {
    GameObject& water = World::Get().CreateObject("water");
    water.SetTag("Water");
    water.transform().SetPosition({0.f, 2.f});
    auto& waterBox = water.AddComponent<BoxCollider>();
    waterBox.SetSize({4.f, 1.f});
    waterBox.SetTrigger(true);
    auto& waterRec = water.AddComponent<Recorder>();
    GameObject& bounds = World::Get().CreateObject("bounds");
    bounds.SetTag("Limites");
    bounds.transform().SetPosition({0.f, 0.f});
    auto& boundsBox = bounds.AddComponent<BoxCollider>();
    boundsBox.SetSize({4.f, 1.f});
    boundsBox.SetTrigger(true);

    GameObject& ball = Ball({0.f, 4.f});
    ball.SetTag("Personaje");
    auto& ballRec = ball.AddComponent<Recorder>();
    Step(60);  // falls through both, nothing solid below
    EXPECT_EQ(ballRec.triggerTags, (std::vector<std::string>{"Water", "Limites"}));
    EXPECT_EQ(waterRec.triggerTags, std::vector<std::string>{"Personaje"});
    EXPECT_TRUE(ballRec.collisions.empty());

    // Entering again only after having left.
    ball.transform().SetPosition({0.f, 2.f});
    Body(ball).SetVelocity({});
    Step(1);
    EXPECT_EQ(waterRec.triggerTags.size(), 2u);
}

TEST_F(PhysicsTest, TriggerBetweenTwoBodylessCollidersStaysSilent) {
    GameObject& a = World::Get().CreateObject("a");
    a.AddComponent<CircleCollider>().SetTrigger(true);
    auto& rec = a.AddComponent<Recorder>();
    World::Get().CreateObject("b").AddComponent<CircleCollider>();
    Step(5);
    EXPECT_TRUE(rec.triggerTags.empty());
}

struct KinematicCase {
    const char* name;
    bool targetHasBody;  // kinematic body, else none (static)
    bool targetTrigger;
    bool blastTrigger;
    bool ignoreLayers;
    bool entered;
};

class KinematicTriggerTest : public PhysicsTest, public ::testing::WithParamInterface<KinematicCase> {};

// A sleeping kinematic blast whose trigger radius grows every frame, as a tween would, reaching a
// target 1.5 away: the solver never pairs these two, the world must find the overlap itself.
TEST_P(KinematicTriggerTest, GrowingBlastFindsStaticAndKinematicTargets) {
    const KinematicCase c = GetParam();
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(3, 4);
    GameObject& blast = World::Get().CreateObject("blast");
    blast.SetTag("Explosiones");
    blast.SetLayer(3);
    auto& blastBody = blast.AddComponent<Rigidbody>();
    blastBody.SetBodyType(BodyType::Kinematic);
    auto& area = blast.AddComponent<CircleCollider>();
    area.SetRadius(0.f);
    area.SetTrigger(c.blastTrigger);
    auto& blastRec = blast.AddComponent<Recorder>();
    blastBody.Sleep();

    GameObject& target = World::Get().CreateObject("tank");
    target.SetTag("Tank");
    target.SetLayer(4);
    target.transform().SetPosition({1.5f, 0.f});
    if (c.targetHasBody) target.AddComponent<Rigidbody>().SetBodyType(BodyType::Kinematic);
    auto& box = target.AddComponent<BoxCollider>();
    box.SetSize({1.f, 1.f});
    box.SetTrigger(c.targetTrigger);
    auto& targetRec = target.AddComponent<Recorder>();

    for (int frame = 0; frame <= 25; ++frame) {
        area.SetRadius(2.f * static_cast<float>(frame) / 25.f);
        Frames(1);
    }
    EXPECT_EQ(blastRec.triggerTags.size(), c.entered ? 1u : 0u) << c.name;
    EXPECT_EQ(targetRec.triggerTags.size(), c.entered ? 1u : 0u) << c.name;
    if (c.entered) {
        EXPECT_EQ(blastRec.triggerTags.front(), "Tank");
        EXPECT_EQ(targetRec.triggerTags.front(), "Explosiones");
    }
    EXPECT_TRUE(blastRec.collisions.empty());
    EXPECT_TRUE(targetRec.collisions.empty());

    // Leaving and coming back enters again.
    area.SetRadius(0.f);
    Frames(1);
    area.SetRadius(2.f);
    Frames(1);
    EXPECT_EQ(targetRec.triggerTags.size(), c.entered ? 2u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, KinematicTriggerTest,
    ::testing::Values(KinematicCase{"static collider", false, false, true, false, true},
                      KinematicCase{"kinematic collider", true, false, true, false, true},
                      KinematicCase{"static trigger", false, true, true, false, true},
                      KinematicCase{"kinematic solid into static trigger", false, true, false, false, true},
                      KinematicCase{"both solid", true, false, false, false, false},
                      KinematicCase{"layers ignored", false, false, true, true, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// A radius changed every frame (as a tween does) must really grow the solid shape.
TEST_F(PhysicsTest, CircleGrownEveryFrameCollidesAtItsNewSize) {
    Ground();
    GameObject& ball = Ball({0.f, 0.26f});
    auto& circle = *ball.GetComponent<CircleCollider>();
    Frames(30);
    ASSERT_NEAR(Pos(ball).y, 0.25f, 0.03f);
    for (int frame = 1; frame <= 30; ++frame) {
        circle.SetRadius(0.25f + 0.75f * static_cast<float>(frame) / 30.f);
        Frames(1);
    }
    Frames(50);
    EXPECT_NEAR(Pos(ball).y, 1.f, 0.03f);

    // A dynamic ball dropped on a static circle grown the same way lands on its grown surface.
    GameObject& post = World::Get().CreateObject("post");
    post.transform().SetPosition({5.f, 0.f});
    auto& postCircle = post.AddComponent<CircleCollider>();
    postCircle.SetRadius(0.1f);
    GameObject& dropped = Ball({5.f, 3.f});
    for (int frame = 1; frame <= 20; ++frame) {
        postCircle.SetRadius(0.1f + 0.9f * static_cast<float>(frame) / 20.f);
        Frames(1);
    }
    Frames(10);
    EXPECT_GT(Pos(dropped).y, 1.f);
}

TEST_F(PhysicsTest, ColliderFollowsItsObjectsScale) {
    Ground();
    GameObject& ball = Ball({0.f, 0.6f});
    ball.transform().SetLocalScale({2.f, 2.f, 1.f});
    Step(60);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.03f);
    ball.transform().SetLocalScale({1.f, 1.f, 1.f});
    Step(60);
    EXPECT_NEAR(Pos(ball).y, 0.25f, 0.03f);
}

// Handlers that switch objects off, or destroy them outright, while the step's events are delivered.
struct Deactivator : Component {
    bool destroyOther = false;
    int calls = 0;
    void OnCollisionStart(const Collision& c) override {
        ++calls;
        if (destroyOther)
            World::Get().DestroyImmediate(*c.gameObject);
        else
            c.gameObject->SetActive(false);
        gameObject().SetActive(false);
    }
};

TEST_F(PhysicsTest, HandlersMayDeactivateOrDestroyDuringDelivery) {
    GameObject& ground = Ground();
    auto& groundHandler = ground.AddComponent<Deactivator>();
    GameObject& a = Ball({-1.f, 0.5f});
    GameObject& b = Ball({1.f, 0.5f});
    auto& aRec = a.AddComponent<Recorder>();
    auto& bRec = b.AddComponent<Recorder>();
    Frames(40);
    // Both balls land in the same step. The first event switches off the ground and its ball; the
    // second pair's event then reaches only the ball that is still active, which falls on.
    EXPECT_EQ(groundHandler.calls, 1);
    EXPECT_FALSE(ground.ActiveSelf());
    ASSERT_NE(a.ActiveSelf(), b.ActiveSelf());
    GameObject& off = a.ActiveSelf() ? b : a;
    GameObject& on = a.ActiveSelf() ? a : b;
    EXPECT_EQ((&on == &a ? aRec : bRec).collisions.size(), 1u);
    EXPECT_LT(Pos(on).y, -1.f);

    // Reactivated where its Transform now is, the switched-off ball lands on a new ground and reports.
    Recorder& offRec = &off == &a ? aRec : bRec;
    const size_t seen = offRec.collisions.size();
    GameObject& lower = Ground(-50.f);
    off.transform().SetPosition({10.f, -49.f});
    off.SetActive(true);
    Frames(60);
    EXPECT_NEAR(Pos(off).y, -49.75f, 0.03f);
    EXPECT_EQ(offRec.collisions.size(), seen + 1);

    // Destroying the other object inside the callback.
    GameObject& c = Ball({-10.f, -49.f});
    auto& destroyer = c.AddComponent<Deactivator>();
    destroyer.destroyOther = true;
    const ObjectRef<GameObject> lowerRef = ObjectRef<GameObject>::Of(lower);
    const int before = World::Get().ObjectCount();
    Frames(60);
    EXPECT_EQ(destroyer.calls, 1);
    EXPECT_FALSE(lowerRef);
    EXPECT_EQ(World::Get().ObjectCount(), before - 1);
    EXPECT_FALSE(c.ActiveSelf());
    EXPECT_LT(Pos(off).y, -51.f);  // its ground went away under it
}

TEST_F(PhysicsTest, OverlapPointFindsTopmostEnabledColliders) {
    auto make = [](const char* name, float z) -> GameObject& {
        GameObject& o = World::Get().CreateObject(name);
        o.transform().SetPosition({0.f, 0.f, z});
        o.AddComponent<CircleCollider>().SetRadius(1.f);
        return o;
    };
    GameObject& back = make("back", 0.f);
    GameObject& front = make("front", -1.f);
    GameObject& disabled = make("disabled", -2.f);
    disabled.GetComponent<CircleCollider>()->SetEnabled(false);
    GameObject& inactive = make("inactive", -3.f);
    inactive.SetActive(false);
    GameObject& trigger = Ball({0.5f, 0.f}, 0.2f, BodyType::Kinematic);  // on a body, a trigger, at z 0
    trigger.GetComponent<CircleCollider>()->SetTrigger(true);

    std::vector<Collider*> hits;
    EXPECT_EQ(Physics::OverlapPointAll({0.5f, 0.f}, hits), 3);
    EXPECT_EQ(&hits[0]->gameObject(), &front);
    EXPECT_EQ(&hits[1]->gameObject(), &trigger);  // created after back, same z
    EXPECT_EQ(&hits[2]->gameObject(), &back);
    EXPECT_EQ(&Physics::OverlapPoint({0.f, 0.9f})->gameObject(), &front);
    EXPECT_EQ(Physics::OverlapPoint({0.f, 1.1f}), nullptr);

    // The query sees where the game just moved things, before any step.
    front.transform().SetPosition({5.f, 0.f, -1.f});
    EXPECT_EQ(&Physics::OverlapPoint({5.f, 0.f})->gameObject(), &front);
    front.SetLayer(7);
    EXPECT_EQ(Physics::OverlapPoint({5.f, 0.f}, ~(1u << 7)), nullptr);
}

}  // namespace
}  // namespace physics_test
