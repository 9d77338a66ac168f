#include <cmath>
#include <vector>

#include "engine/physics/FrictionJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/KinematicPath.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kPi = 3.14159265f;

GameObject& Box(Vec2 at, Vec2 size, BodyType type = BodyType::Dynamic, float rotation = 0.f) {
    GameObject& o = World::Get().CreateObject("box");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0.f, 0.f, rotation});
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetBodyType(type);
    rb.SetAngularDrag(0.f);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
}

// A small box hanging `length` below `pivot`, turned `degrees` out of the vertical.
GameObject& Pendulum(Vec2 pivot, float length, float degrees, Rigidbody* connected = nullptr) {
    const float a = degrees * kPi / 180.f;
    GameObject& bob = Box(pivot + Vec2{length * std::sin(a), -length * std::cos(a)}, {0.2f, 0.2f},
                          BodyType::Dynamic, degrees);
    auto& hinge = bob.AddComponent<HingeJoint>();
    hinge.SetAnchor(pivot);
    hinge.SetConnectedBody(connected);
    return bob;
}

KinematicPath& OnPath(GameObject& o, std::vector<Vec2> points, float speed) {
    auto& path = o.AddComponent<KinematicPath>();
    path.SetPath(std::move(points), speed);
    return path;
}

}  // namespace

// A small-amplitude pendulum keeps the period of its length: 2π √(I / (m g L)) about the pin, where I is
// the box's own inertia plus m L².
TEST_F(PhysicsTest, HingedPendulumSwingsWithThePeriodOfItsLength) {
    const Vec2 pivot{0.f, 6.f};
    const float length = 2.f, side = 0.2f;
    GameObject& bob = Pendulum(pivot, length, 8.f);
    const float expected = 2.f * kPi * std::sqrt((side * side / 6.f + length * length) / (9.81f * length));

    // Times at which the bob crosses under the pivot going left, interpolated within the step.
    std::vector<float> crossings;
    float before = Pos(bob).x - pivot.x;
    for (int i = 1; i <= 500 && crossings.size() < 4; ++i) {
        Step();
        const float now = Pos(bob).x - pivot.x;
        if (before > 0.f && now <= 0.f)
            crossings.push_back((static_cast<float>(i) - now / (now - before)) * Time::kFixedDeltaTime);
        before = now;
        // The pin holds the bob at its length all along.
        ASSERT_NEAR((Pos(bob) - pivot).Length(), length, 0.01f) << "step " << i;
    }
    ASSERT_EQ(crossings.size(), 4u);
    const float period = (crossings[3] - crossings[0]) / 3.f;
    EXPECT_NEAR(period, expected, 0.02f * expected);
}

struct LimitCase {
    const char* name;
    bool limited;
    float lower, upper;
    float lowest, tolerance;  // the lowest turn the plank reaches, degrees
};

class HingeLimitTest : public PhysicsTest, public ::testing::WithParamInterface<LimitCase> {};

// A drawbridge: a plank hinged to the world at its left end falls about the pin until a limit stops it.
TEST_P(HingeLimitTest, TurnsAboutThePinWithinItsLimits) {
    const LimitCase c = GetParam();
    GameObject& plank = Box({2.f, 5.f}, {4.f, 0.2f});
    auto& hinge = plank.AddComponent<HingeJoint>();
    hinge.SetAnchor({0.f, 5.f});
    hinge.SetLimits(c.lower, c.upper);
    hinge.SetUseLimits(c.limited);
    float lowest = 0.f;
    for (int i = 0; i < 150; ++i) {
        Step();
        lowest = std::min(lowest, hinge.Angle());
        // The pinned end stays on the pin whatever the turn.
        const float a = plank.transform().RotationZ() * kPi / 180.f;
        const Vec2 end = Pos(plank) - Vec2{2.f * std::cos(a), 2.f * std::sin(a)};
        ASSERT_NEAR((end - Vec2{0.f, 5.f}).Length(), 0.f, 0.02f) << c.name << " step " << i;
    }
    EXPECT_NEAR(lowest, c.lowest, c.tolerance) << c.name;
    EXPECT_NEAR(hinge.Angle(), plank.transform().RotationZ(), 0.5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Limits, HingeLimitTest,
                         ::testing::Values(LimitCase{"free_swings_through", false, 0.f, 0.f, -180.f, 10.f},
                                           LimitCase{"stops_at_30", true, -30.f, 0.f, -30.f, 2.f},
                                           LimitCase{"held_level", true, 0.f, 0.f, 0.f, 2.f},
                                           LimitCase{"swapped_limits", true, 0.f, -45.f, -45.f, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A platform on a path of three points goes to the far end and back at its speed, without turning.
TEST_F(PhysicsTest, KinematicPathGoesToItsEndsAndTurnsBack) {
    GameObject& platform = Box({0.f, 2.f}, {2.f, 0.3f}, BodyType::Kinematic);
    KinematicPath& path = OnPath(platform, {{0.f, 2.f}, {3.f, 2.f}, {3.f, 4.f}}, 2.f);
    EXPECT_FLOAT_EQ(path.Length(), 5.f);
    EXPECT_FLOAT_EQ(path.RoundTripTime(), 5.f);
    auto seconds = [](float s) { Step(static_cast<int>(std::lround(s / Time::kFixedDeltaTime))); };

    seconds(1.f);  // 2 m along the first leg
    EXPECT_NEAR(Pos(platform).x, 2.f, 1e-3f);
    EXPECT_NEAR(Pos(platform).y, 2.f, 1e-4f);
    seconds(1.5f);  // round the corner and up to the far end, turned back
    EXPECT_NEAR(Pos(platform).x, 3.f, 1e-3f);
    EXPECT_NEAR(Pos(platform).y, 4.f, 1e-3f);
    EXPECT_FALSE(path.Forward());
    seconds(0.5f);  // 1 m back down the second leg
    EXPECT_NEAR(Pos(platform).y, 3.f, 1e-3f);
    EXPECT_LT(Body(platform).Velocity().y, -1.9f);
    seconds(2.f);  // home, heading out again
    EXPECT_NEAR(Pos(platform).x, 0.f, 1e-3f);
    EXPECT_NEAR(Pos(platform).y, 2.f, 1e-3f);
    EXPECT_TRUE(path.Forward());
    Step(5);
    EXPECT_GT(Body(platform).Velocity().x, 1.9f);
    EXPECT_FLOAT_EQ(platform.transform().RotationZ(), 0.f);
}

TEST_F(PhysicsTest, KinematicPathCarriesWhatStandsOnItAndStopsWhenSwitchedOff) {
    GameObject& lift = Box({0.f, 0.f}, {3.f, 0.4f}, BodyType::Kinematic);
    KinematicPath& path = OnPath(lift, {{0.f, 0.f}, {0.f, 3.f}}, 1.f);
    GameObject& crate = Box({0.f, 0.7f}, {1.f, 1.f});
    Step(50);  // 1 s up
    EXPECT_NEAR(Pos(lift).y, 1.f, 1e-3f);
    EXPECT_NEAR(Pos(crate).y, 1.7f, 0.05f);  // lifted by contact, not left behind

    path.SetEnabled(false);
    Body(lift).SetVelocity({});
    const float there = Pos(lift).y;
    Step(20);
    EXPECT_FLOAT_EQ(Pos(lift).y, there);
    // A body that is not kinematic is not driven.
    path.SetEnabled(true);
    Body(lift).SetBodyType(BodyType::Static);
    Step(20);
    EXPECT_FLOAT_EQ(Pos(lift).y, there);
}

// A swing from a crane's trolley: the load hinged to a body on a path follows it at the rope's length.
TEST_F(PhysicsTest, HingeFollowsABodyOnAPath) {
    GameObject& trolley = Box({0.f, 6.f}, {1.f, 0.4f}, BodyType::Kinematic);
    OnPath(trolley, {{0.f, 6.f}, {4.f, 6.f}}, 1.5f);
    GameObject& load = Pendulum({0.f, 6.f}, 2.f, 0.f, &Body(trolley));
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_NEAR((Pos(load) - Pos(trolley)).Length(), 2.f, 0.01f) << "step " << i;
    }
    EXPECT_GT(Pos(load).x, 1.f);  // dragged along
}

struct RestCase {
    const char* name;
    Vec2 crate;   // where a dynamic crate is dropped
    float shelf;  // the top of a static shelf under it, 0: none
    bool atRest;
};

class PathRestTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

// A moving body keeps the world from rest only when a dynamic body lies where it can reach.
TEST_P(PathRestTest, APathKeepsTheWorldAwakeOnlyWhereItCanPush) {
    const RestCase c = GetParam();
    Ground(0.f);
    if (c.shelf > 0.f) {
        GameObject& shelf = World::Get().CreateObject("shelf");
        shelf.transform().SetPosition({c.crate.x, c.shelf - 0.5f});
        shelf.AddComponent<BoxCollider>().SetSize({2.f, 1.f});
    }
    GameObject& platform = Box({0.f, 3.f}, {2.f, 0.3f}, BodyType::Kinematic);
    OnPath(platform, {{0.f, 3.f}, {5.f, 3.f}}, 0.5f);
    Box(c.crate, {1.f, 1.f});
    Step(100);  // the crate has fallen asleep; the platform is 1 m along, still clear of it
    EXPECT_EQ(Physics::AwakeBodies() == 0, c.atRest) << c.name << ": " << Physics::AwakeBodies();
}

INSTANTIATE_TEST_SUITE_P(Sweeps, PathRestTest,
                         ::testing::Values(RestCase{"nothing_in_reach", {12.f, 0.5f}, 0.f, true},
                                           RestCase{
                                               "crate_on_a_shelf_at_the_far_end", {6.2f, 3.f}, 2.6f, false},
                                           RestCase{"crate_below_its_reach", {5.f, 0.5f}, 0.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pendulum knocked by a platform on a path, played twice from a fresh engine: the same to the bit.
TEST_F(PhysicsTest, HingesAndPathsReplayBitForBit) {
    auto play = [] {
        Physics::Install();
        Ground(0.f);
        GameObject& ram = Box({-3.f, 2.f}, {1.f, 1.f}, BodyType::Kinematic);
        OnPath(ram, {{-3.f, 2.f}, {1.f, 2.f}}, 3.f);
        GameObject& bob = Pendulum({0.5f, 5.f}, 3.f, 0.f);
        GameObject& tower = Box({3.f, 0.6f}, {0.5f, 1.2f});
        std::vector<float> trace;
        for (int i = 0; i < 200; ++i) {
            Step();
            for (GameObject* o : {&bob, &tower}) {
                trace.push_back(Pos(*o).x);
                trace.push_back(Pos(*o).y);
                trace.push_back(o->transform().RotationZ());
            }
        }
        return trace;
    };
    const std::vector<float> first = play();
    ResetEngine();
    const std::vector<float> second = play();
    EXPECT_EQ(first, second);
    EXPECT_GT(std::fabs(first[first.size() - 6] - 0.5f), 0.1f);  // the ram did swing the bob
}

}  // namespace physics_test
