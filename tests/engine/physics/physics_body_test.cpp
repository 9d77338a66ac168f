#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, SleepZeroesVelocityUntilSomethingWakesIt) {
    GameObject& ball = Ball({0.f, 10.f});
    Rigidbody& rb = Body(ball);
    rb.SetVelocity({3.f, 1.f});
    rb.SetAngularVelocity(90.f);
    Step(5);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(rb.Velocity(), Vec2{});
    EXPECT_EQ(rb.AngularVelocity(), 0.f);
    // Taken after Sleep, so the comparison after twenty steps can be exact: a body that sleeps
    // must not drift at all.
    const Vec2 at = Pos(ball);
    Step(20);  // asleep in mid-air: gravity does not act
    EXPECT_EQ(Pos(ball), at);

    // Sleep zeroed the velocity and the ball's mass is 1, so an impulse of 2 reads back as exactly
    // 2 without a step in between.
    rb.AddForce({2.f, 0.f}, ForceMode::Impulse);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_FLOAT_EQ(rb.Velocity().x, 2.f);
    rb.Sleep();
    rb.SetVelocity({0.f, 5.f});
    EXPECT_FALSE(rb.IsSleeping());
    Step(1);
    EXPECT_GT(Pos(ball).y, at.y);
}

// Mass is ours, not the shapes': Δv = J / m whatever the colliders become.
TEST_F(PhysicsTest, ExplicitMassSurvivesColliderChanges) {
    GameObject& ball = Ball({0.f, 10.f});
    Rigidbody& rb = Body(ball);
    rb.SetGravityScale(0.f);
    rb.SetMass(2.f);
    // Clearing the velocity first makes the result the effect of this one impulse, here 4 / 2 = 2.
    // Without the reset the kicks would add up.
    auto kick = [&] {
        rb.SetVelocity({});
        rb.AddForce({4.f, 0.f}, ForceMode::Impulse);
        return rb.Velocity().x;
    };
    EXPECT_FLOAT_EQ(kick(), 2.f);
    ball.GetComponent<CircleCollider>()->SetRadius(3.f);
    EXPECT_FLOAT_EQ(kick(), 2.f);
    auto& box = ball.AddComponent<BoxCollider>();
    box.SetSize({5.f, 5.f});
    EXPECT_FLOAT_EQ(kick(), 2.f);
    // With both colliders off the body has no shape left to derive a mass from, and the set mass
    // must still hold.
    ball.GetComponent<CircleCollider>()->SetEnabled(false);
    box.SetEnabled(false);
    EXPECT_FLOAT_EQ(kick(), 2.f);
    rb.SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(kick(), 2.f);
    // The mass becomes 2.5, so the same impulse gives 4 / 2.5 = 1.6.
    rb.SetMass(rb.Mass() + 0.5f);  // as an ability adds mass before its impulse
    EXPECT_FLOAT_EQ(kick(), 1.6f);
}

// One change of body type: `keep` is handed to SetBodyType, and `expected` is the velocity read
// right after it, starting from (4, 3).
struct SwitchCase {
    BodyType from, to;
    bool keep;
    Vec2 expected;
};

class BodyTypeSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(BodyTypeSwitchTest, KeepsVelocityUnlessToldOtherwise) {
    const SwitchCase c = GetParam();
    GameObject& ball = Ball({0.f, 10.f}, 0.25f, c.from);
    Rigidbody& rb = Body(ball);
    rb.SetVelocity({4.f, 3.f});
    rb.SetBodyType(c.to, c.keep);
    EXPECT_EQ(rb.Type(), c.to);
    EXPECT_EQ(rb.Velocity(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, BodyTypeSwitchTest,
    ::testing::Values(SwitchCase{BodyType::Dynamic, BodyType::Kinematic, true, {4.f, 3.f}},
                      SwitchCase{BodyType::Kinematic, BodyType::Dynamic, true, {4.f, 3.f}},
                      SwitchCase{BodyType::Dynamic, BodyType::Kinematic, false, {}},
                      SwitchCase{BodyType::Kinematic, BodyType::Static, true, {}}),
    ([](const auto& info) {
        const char* names[] = {"Dynamic", "Kinematic", "Static"};
        return std::string(names[static_cast<int>(info.param.from)]) + "To" +
               names[static_cast<int>(info.param.to)] + (info.param.keep ? "_Keeping" : "_Resetting");
    }));

TEST_F(PhysicsTest, KinematicMovesWithItsVelocityOnly) {
    Ground();
    GameObject& ball = Ball({0.f, 0.f}, 0.25f, BodyType::Kinematic);  // inside the ground: no matter
    Rigidbody& rb = Body(ball);
    rb.SetVelocity({1.f, 0.5f});
    // Neither the force nor the impulse may change a kinematic body. After one second it must have
    // moved by exactly its set velocity, (1, 0.5), despite starting inside the ground.
    rb.AddForce({100.f, 100.f});
    rb.AddForce({100.f, 100.f}, ForceMode::Impulse);
    Step(50);  // one second
    EXPECT_NEAR(Pos(ball).x, 1.f, 1e-4f);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 1e-4f);
    EXPECT_EQ(rb.Velocity(), (Vec2{1.f, 0.5f}));
}

TEST_F(PhysicsTest, GravityScaleAndWorldGravity) {
    GameObject& low = Ball({0.f, 0.f});
    Body(low).SetGravityScale(0.3f);
    GameObject& none = Ball({5.f, 0.f});
    Body(none).SetGravityScale(0.f);
    Step(50);
    // One second at scale 0.3 gives a speed of 0.3 * 9.81 = 2.943 downwards.
    EXPECT_NEAR(Body(low).Velocity().y, -0.3f * 9.81f, 1e-3f);
    EXPECT_EQ(Pos(none), (Vec2{5.f, 0.f}));
    // The new gravity has to reach bodies that already exist, and it is scaled too: 0.3 * 2 = 0.6
    // along x after another second.
    Physics::SetGravity({2.f, 0.f});
    Step(50);
    EXPECT_NEAR(Body(low).Velocity().x, 0.3f * 2.f, 1e-3f);
}

// The body follows its object: write-back in world space under a moved and turned parent, and
// teleports when the game moves the Transform.
TEST_F(PhysicsTest, BodyAndTransformFollowEachOther) {
    GameObject& holder = World::Get().CreateObject("holder");
    holder.transform().SetPosition({10.f, 5.f});
    holder.transform().SetRotationZ(90.f);
    GameObject& ball = World::Get().CreateObject("ball", &holder);
    // The holder's quarter turn maps the local offset (1, 0) to (0, 1), which puts the ball at
    // (10, 6) in the world. The local z of 3 has no counterpart in the 2D body and must survive
    // the write-back.
    ball.transform().SetLocalPosition({1.f, 0.f, 3.f});
    Rigidbody& rb = ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>();
    rb.SetGravityScale(0.f);
    // The velocity is in world axes, so the ball goes from x 10 to 12 in one second and is not
    // turned with its parent.
    rb.SetVelocity({2.f, 0.f});
    rb.SetAngularVelocity(45.f);
    // Drag would slow the spin, and the expected angle of 90 + 45 degrees needs a constant rate.
    rb.SetAngularDrag(0.f);
    EXPECT_NEAR(rb.Position().x, 10.f, 1e-5f);
    EXPECT_NEAR(rb.Position().y, 6.f, 1e-5f);
    Step(50);
    EXPECT_NEAR(Pos(ball).x, 12.f, 1e-3f);
    EXPECT_NEAR(Pos(ball).y, 6.f, 1e-3f);
    EXPECT_NEAR(ball.transform().RotationZ(), 90.f + 45.f, 0.01f);
    EXPECT_FLOAT_EQ(ball.transform().LocalPosition().z, 3.f);

    // A teleport keeps the velocity, so the step that picks it up also moves the body by 2 * 0.02
    // = 0.04, to x -2.96.
    ball.transform().SetPosition({-3.f, -4.f});
    ball.transform().SetRotationZ(0.f);
    Step(1);
    EXPECT_NEAR(rb.Position().x, -3.f + 2.f * Time::kFixedDeltaTime, 1e-4f);
    EXPECT_NEAR(rb.Position().y, -4.f, 1e-4f);

    // Moving the parent carries a sleeping body along, and wakes it.
    rb.Sleep();
    // The holder moves by (-10, -5) and the ball's local position stays the same, so its world y
    // goes from -4 to -9. Sleep had cleared the velocity, so nothing else adds to this.
    holder.transform().SetPosition({0.f, 0.f});
    Step(1);
    EXPECT_NEAR(rb.Position().y, -9.f, 1e-3f);
    EXPECT_FALSE(rb.IsSleeping());
}

// A resting body is not looked at again until the game changes its object; then it follows each
// change: a move teleports it, a scale resizes its collider, a layer re-filters it.
TEST_F(PhysicsTest, ARestingBodyFollowsWhatTheGameChangesOnItsObject) {
    Ground();
    GameObject& ball = Ball({0.f, 0.25f});
    Rigidbody& rb = Body(ball);
    // Gives the ball up to 300 steps, six seconds, to fall asleep by itself. Each change below is
    // made on a sleeping body, since an awake one would not show whether the change gets noticed.
    auto settle = [&] {
        for (int i = 0; i < 300 && !rb.IsSleeping(); ++i) Step(1);
        ASSERT_TRUE(rb.IsSleeping());
        Step(5);  // asleep for a few steps: nothing looks at it any more
    };
    settle();
    ball.transform().SetPosition({5.f, 0.25f});
    Step(1);
    EXPECT_NEAR(rb.Position().x, 5.f, 1e-4f);

    settle();
    ball.transform().SetLocalScale({2.f, 2.f, 1.f});
    Step(60);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);  // pushed out of the ground by its doubled radius

    settle();
    // Layer 5 stops colliding with layer 0 before the ball moves onto it. Thirty steps of free
    // fall cover about 1.8 units, which takes the ball from 0.5 well below the -0.5 limit.
    Physics::IgnoreLayerCollision(0, 5);
    ball.SetLayer(5);
    rb.WakeUp();
    Step(30);
    EXPECT_LT(Pos(ball).y, -0.5f);  // through the ground it no longer touches
}

// A static collider on a root object is not looked at again until the game changes its object; then it
// follows: a scale reshapes it under the body resting on it, a move takes it away.
TEST_F(PhysicsTest, AStaticColliderFollowsWhatTheGameChangesOnItsObject) {
    GameObject& shelf = Ground();
    GameObject& ball = Ball({0.f, 0.25f});
    Rigidbody& rb = Body(ball);
    auto settle = [&] {
        for (int i = 0; i < 300 && !rb.IsSleeping(); ++i) Step(1);
        ASSERT_TRUE(rb.IsSleeping());
        Step(5);  // unchanged for a few steps: nothing looks at the ground any more
    };
    settle();
    shelf.transform().SetLocalScale({1.f, 1.5f, 1.f});  // its top rises from 0 to 0.5
    rb.WakeUp();
    Step(60);
    EXPECT_NEAR(Pos(ball).y, 0.75f, 0.02f);

    settle();
    shelf.transform().SetPosition({500.f, -1.f});
    Step(30);
    EXPECT_LT(Pos(ball).y, 0.f);  // the ground went: it fell
}

// A body on a child of another body's object moves by its own velocity, not by its parent's.
TEST_F(PhysicsTest, NestedBodiesMoveIndependently) {
    Physics::SetGravity({});
    GameObject& parent = Ball({0.f, 0.f});
    GameObject& child = World::Get().CreateObject("child", &parent);
    // The child starts at world (0, -2) and must end at (0, -3). Its x stays 0 even though the
    // parent moves by 1, so the parent's motion has to be cancelled out of the child's local
    // position.
    child.transform().SetLocalPosition({0.f, -2.f, 0.f});
    child.AddComponent<Rigidbody>().SetVelocity({0.f, -1.f});
    child.AddComponent<CircleCollider>();
    Body(parent).SetVelocity({1.f, 0.f});
    Step(50);
    EXPECT_NEAR(Pos(parent).x, 1.f, 1e-3f);
    EXPECT_NEAR(Pos(child).x, 0.f, 1e-3f);
    EXPECT_NEAR(Pos(child).y, -3.f, 1e-3f);
}

TEST_F(PhysicsTest, DeactivationTakesTheBodyOutAndKeepsItsVelocity) {
    Ground();
    GameObject& ball = Ball({0.f, 3.f});
    Rigidbody& rb = Body(ball);
    rb.SetGravityScale(0.f);
    rb.SetVelocity({1.f, 0.f});
    // While inactive, the ball neither moves nor can be found by a point query, but its Rigidbody
    // still holds the velocity for later.
    ball.SetActive(false);
    Step(50);
    EXPECT_EQ(Pos(ball), (Vec2{0.f, 3.f}));
    EXPECT_EQ(Physics::OverlapPoint({0.f, 3.f}), nullptr);
    // Moved while out of the world, the ball must be found at the new place as soon as it is
    // active again, before any step. One second at speed 1 then takes it from -2 to -1.
    ball.transform().SetPosition({-2.f, 3.f});
    ball.SetActive(true);
    EXPECT_EQ(rb.Velocity(), (Vec2{1.f, 0.f}));
    EXPECT_NE(Physics::OverlapPoint({-2.f, 3.f}), nullptr);
    Step(50);
    EXPECT_NEAR(Pos(ball).x, -1.f, 1e-3f);
}

TEST_F(PhysicsTest, ScriptModeFreezesTheWorld) {
    GameObject& ball = Ball({0.f, 10.f});
    Physics::SetSimulationMode(SimulationMode::Script);
    Frames(50);
    EXPECT_EQ(Pos(ball), (Vec2{0.f, 10.f}));
    Physics::Simulate(0.1f);  // explicit stepping still works
    EXPECT_LT(Pos(ball).y, 10.f);
    const float y = Pos(ball).y;
    // Time is stopped before automatic mode returns, so the ten frames that follow have nothing to
    // simulate and the height must stay exactly equal.
    Time::SetTimeScale(0.f);
    Physics::SetSimulationMode(SimulationMode::Automatic);
    Frames(10);  // no scaled time, no steps
    EXPECT_EQ(Pos(ball).y, y);
    Time::SetTimeScale(1.f);
    Frames(10);
    EXPECT_LT(Pos(ball).y, y);
}

TEST_F(PhysicsTest, ColliderWithoutABodyIsStaticAndAdoptedByALaterBody) {
    GameObject& crate = World::Get().CreateObject("crate");
    crate.transform().SetPosition({0.f, 5.f});
    auto& box = crate.AddComponent<BoxCollider>();
    Step(10);
    EXPECT_EQ(Pos(crate).y, 5.f);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    // The collider came first and stood as static. Adding the body must attach it at once, without
    // a step, and the crate then falls.
    Rigidbody& rb = crate.AddComponent<Rigidbody>();
    EXPECT_EQ(box.AttachedRigidbody(), &rb);
    Step(10);
    EXPECT_LT(Pos(crate).y, 5.f);
}

// Resting heights tell the shapes' real extents: half height + edge radius.
class RestingShapeTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RestingShapeTest, RestsOnItsTrueOutline) {
    GameObject& ground = World::Get().CreateObject("ground");
    auto& edge = ground.AddComponent<EdgeCollider>();
    const Vec2 line[3] = {{-20.f, 0.f}, {0.f, 0.f}, {20.f, 0.f}};
    edge.SetPoints(line);
    // The line's radius lifts whatever rests on it, which is why 0.1 appears in each expected
    // height.
    edge.SetEdgeRadius(0.1f);
    GameObject& o = World::Get().CreateObject("o");
    o.transform().SetPosition({0.5f, 3.f});
    // Without this the tall capsule could tip over and settle at the height of its side instead of
    // its end.
    o.AddComponent<Rigidbody>().SetFreezeRotation(true);
    float expected = 0.f;
    // The parameter picks the shape, and ShapeName uses the same numbers, so the two lists must
    // stay in the same order.
    switch (GetParam()) {
        case 0: {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.SetSize({0.5f, 2.f});
            expected = 0.1f + 1.f;
            break;
        }
        case 1: {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.SetSize({2.f, 0.5f});
            c.SetDirection(CapsuleDirection::Horizontal);
            expected = 0.1f + 0.25f;
            break;
        }
        // The edge radius adds to the box's size instead of being cut out of it: 0.1 + 0.6 / 2 +
        // 0.2 = 0.6.
        case 2: {
            auto& b = o.AddComponent<BoxCollider>();
            b.SetSize({1.f, 0.6f});
            b.SetEdgeRadius(0.2f);
            expected = 0.1f + 0.3f + 0.2f;
            break;
        }
        default:
            o.AddComponent<CircleCollider>().SetRadius(0.4f);
            expected = 0.1f + 0.4f;
    }
    Step(150);
    EXPECT_NEAR(Pos(o).y, expected, 0.03f);
    // Two-sided: pushed up from below, it stops under the line.
    o.transform().SetPosition({0.5f, -3.f});
    // Reversed gravity makes the shape rise from -3 and stop as far below the line as it rested
    // above it.
    Body(o).SetGravityScale(-1.f);
    Step(150);
    EXPECT_NEAR(Pos(o).y, -expected, 0.03f);
}

// Gives the instances readable names. The parameter indexes the array directly, so it has to stay
// within 0 to 3, and a new shape needs a name here as well as a case above.
std::string ShapeName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"VerticalCapsule", "HorizontalCapsule", "RoundedBox", "Circle"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestingShapeTest, ::testing::Values(0, 1, 2, 3), ShapeName);

}  // namespace
}  // namespace physics_test
