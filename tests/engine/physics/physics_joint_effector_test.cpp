#include <cmath>

#include "engine/physics/FrictionJoint.h"
#include "engine/physics/PointEffector.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

GameObject& Crate(Vec2 at) {
    GameObject& o = World::Get().CreateObject("crate");
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody>();
    o.AddComponent<BoxCollider>();
    return o;
}

// No connected body is set here, so the joint holds against the world until a caller connects one.
FrictionJoint& Joint(GameObject& o, float force, float torque) {
    auto& j = o.AddComponent<FrictionJoint>();
    j.SetMaxForce(force);
    j.SetMaxTorque(torque);
    return j;
}

struct JointCase {
    const char* name;
    float force, torque;
    bool enabled;
    bool falls, turns;
};

class FrictionJointTest : public PhysicsTest, public ::testing::WithParamInterface<JointCase> {};

// A crate with an off-centre kick, held against the world by a friction joint.
TEST_P(FrictionJointTest, HoldsAgainstTheWorldWithinItsLimits) {
    const JointCase c = GetParam();
    GameObject& crate = Crate({0.f, 5.f});
    Joint(crate, c.force, c.torque).SetEnabled(c.enabled);
    // The kick acts 0.5 to the right of the centre, so it gives both an upward push and a turn
    // (0.5 x 1 = 0.5), and one run exercises both limits.
    Body(crate).AddForceAtPosition({0.f, 1.f}, {0.5f, 5.f}, ForceMode::Impulse);
    Step(50);
    EXPECT_EQ(Pos(crate).y < 4.f, c.falls) << c.name << " y " << Pos(crate).y;
    EXPECT_EQ(std::fabs(crate.transform().RotationZ()) > 5.f, c.turns) << c.name;
    // The y < 4 test alone would let a held crate sink by almost 1 unseen.
    if (!c.falls) {
        EXPECT_NEAR(Pos(crate).y, 5.f, 1e-3f);
    }
    if (!c.turns) {
        EXPECT_NEAR(crate.transform().RotationZ(), 0.f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, FrictionJointTest,
                         ::testing::Values(JointCase{"pinned", 1e6f, 1e6f, true, false, false},
                                           JointCase{"no_turning", 0.f, 1e6f, true, true, false},
                                           JointCase{"disabled", 1e6f, 1e6f, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrictionJointCanBeSwitchedAndConnected) {
    GameObject& anchor = Crate({5.f, 5.f});
    FrictionJoint& pin = Joint(anchor, 1e6f, 1e6f);
    GameObject& glued = Crate({3.f, 5.f});
    FrictionJoint& glue = Joint(glued, 1e6f, 1e6f);
    glue.SetConnectedBody(&Body(anchor));
    EXPECT_EQ(glue.ConnectedBody(), &Body(anchor));
    Step(50);
    // Held by the pinned crate (a chain of velocity constraints creeps a little).
    EXPECT_NEAR(Pos(glued).y, 5.f, 0.02f);

    pin.SetEnabled(false);  // both fall, as one
    // Taken after the creep and before the fall, so the creep does not count against the tighter
    // tolerance below.
    const float gap = Pos(anchor).y - Pos(glued).y;
    Step(40);
    EXPECT_LT(Pos(anchor).y, 2.5f);
    EXPECT_NEAR(Pos(anchor).y - Pos(glued).y, gap, 1e-3f);

    glue.SetEnabled(false);
    pin.SetEnabled(true);
    // Both start from rest again, so the difference after 10 steps comes from the pin alone.
    Body(anchor).SetVelocity({});
    Body(glued).SetVelocity({});
    Step(10);
    EXPECT_GT(Pos(anchor).y, Pos(glued).y + 0.1f);  // pinned again, while the other falls alone
}

TEST_F(PhysicsTest, JointToADestroyedBodyHoldsAgainstTheWorld) {
    GameObject& other = Crate({5.f, 5.f});
    GameObject& crate = Crate({0.f, 5.f});
    Joint(crate, 1e6f, 1e6f).SetConnectedBody(&Body(other));
    Step(1);
    World::Get().DestroyImmediate(other);
    Step(20);
    EXPECT_LT(Pos(crate).y, 5.f);  // the joint went with the body: nothing holds the crate
    // The component outlives the body it was connected to, but it does not fall back to the world
    // by itself; clearing the connection does that.
    crate.GetComponent<FrictionJoint>()->SetConnectedBody(nullptr);
    Body(crate).SetVelocity({});
    const float y = Pos(crate).y;
    Step(20);
    EXPECT_NEAR(Pos(crate).y, y, 1e-3f);
}

// An effector whose trigger grows from radius 0 every frame, as a blast does.
struct Blast {
    GameObject& object;
    CircleCollider& area;
    PointEffector& effector;
};

Blast MakeBlast(Vec2 at, float magnitude, EffectorFalloff falloff) {
    GameObject& o = World::Get().CreateObject("blast");
    o.transform().SetPosition(at);
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetBodyType(BodyType::Kinematic);
    auto& area = o.AddComponent<CircleCollider>();
    area.SetRadius(0.f);
    area.SetTrigger(true);
    area.SetUsedByEffector(true);
    auto& e = o.AddComponent<PointEffector>();
    e.forceMagnitude = magnitude;
    e.falloff = falloff;
    rb.Sleep();
    return {o, area, e};
}

TEST_F(PhysicsTest, PointEffectorPushesBodiesAwayFromItsCentre) {
    Physics::SetGravity({});
    Blast blast = MakeBlast({0.f, 0.f}, 20.f, EffectorFalloff::Constant);
    GameObject& left = Ball({-1.5f, 0.f});
    GameObject& upRight = Ball({1.2f, 0.9f});
    GameObject& far = Ball({4.f, 0.f});
    // Inside the area from frame 10 on (radius 0.8, with the ball's near edge at 0.75), yet a
    // kinematic body must not be pushed. The far ball's edge at 3.75 stays beyond the final radius
    // of 2.
    GameObject& kinematic = Ball({0.f, -1.f}, 0.25f, BodyType::Kinematic);
    for (int frame = 1; frame <= 25; ++frame) {
        blast.area.SetRadius(2.f * static_cast<float>(frame) / 25.f);
        Frames(1);
    }
    EXPECT_LT(Body(left).Velocity().x, -1.f);
    EXPECT_NEAR(Body(left).Velocity().y, 0.f, 1e-4f);
    const Vec2 v = Body(upRight).Velocity();
    EXPECT_GT(v.Length(), 1.f);
    EXPECT_NEAR(v.Normalized().x, 0.8f, 1e-3f);  // along (1.2, 0.9) / 1.5
    EXPECT_NEAR(v.Normalized().y, 0.6f, 1e-3f);
    EXPECT_EQ(Body(far).Velocity(), Vec2{});
    EXPECT_EQ(Body(kinematic).Velocity(), Vec2{});

    // Off, or without a collider used by it, it pushes nothing.
    for (GameObject* o : {&left, &upRight}) {
        // Back inside the radius of 2, so that a missing push cannot be put down to distance.
        Body(*o).SetVelocity({});
        o->transform().SetPosition(o == &left ? Vec2{-1.5f, 0.f} : Vec2{1.2f, 0.9f});
    }
    blast.effector.SetEnabled(false);
    Step(5);
    EXPECT_EQ(Body(left).Velocity(), Vec2{});
    blast.effector.SetEnabled(true);
    blast.area.SetUsedByEffector(false);
    Step(5);
    EXPECT_EQ(Body(left).Velocity(), Vec2{});
}

struct FalloffCase {
    EffectorFalloff falloff;
    float distanceScale;
    float expectedForce;  // for magnitude 12 at distance 1.5
};

class EffectorFalloffTest : public PhysicsTest, public ::testing::WithParamInterface<FalloffCase> {};

TEST_P(EffectorFalloffTest, ForceFallsOffWithScaledDistance) {
    const FalloffCase c = GetParam();
    Physics::SetGravity({});
    Blast blast = MakeBlast({0.f, 0.f}, 12.f, c.falloff);
    blast.area.SetRadius(3.f);
    blast.effector.distanceScale = c.distanceScale;
    GameObject& ball = Ball({1.5f, 0.f});
    Body(ball).SetMass(2.f);
    Step(1);  // the overlap is found in this step and acts from the next
    const float v0 = Body(ball).Velocity().x;
    Step(1);
    const float dv = Body(ball).Velocity().x - v0;
    // Force over mass times the step: for the constant case 12 / 2 x 0.02 = 0.12.
    EXPECT_NEAR(dv, c.expectedForce / 2.f * Time::kFixedDeltaTime, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Falloffs, EffectorFalloffTest,
                         ::testing::Values(FalloffCase{EffectorFalloff::Constant, 1.f, 12.f},
                                           FalloffCase{EffectorFalloff::InverseLinear, 2.f, 12.f / 3.f},
                                           FalloffCase{EffectorFalloff::InverseSquared, 1.f, 12.f / 2.25f},
                                           FalloffCase{EffectorFalloff::InverseSquared, 0.5f,
                                                       12.f / 0.5625f}),
                         ([](const auto& info) {
                             const char* names[] = {"Constant", "InverseLinear", "InverseSquared"};
                             return std::string(names[static_cast<int>(info.param.falloff)]) + "_Scale" +
                                    std::to_string(static_cast<int>(info.param.distanceScale * 10.f)) +
                                    "Tenths";
                         }));

TEST_F(PhysicsTest, EffectorDragDampsBodiesInside) {
    Physics::SetGravity({});
    Blast blast = MakeBlast({0.f, 0.f}, 0.f, EffectorFalloff::Constant);
    blast.area.SetRadius(3.f);
    blast.effector.drag = 5.f;
    GameObject& ball = Ball({0.f, 1.f});
    Body(ball).SetVelocity({1.f, 0.f});
    Step(1);
    const float v0 = Body(ball).Velocity().x;
    Step(1);
    // Damping divides by 1 + drag x step, here 1.1, so a speed of 1 becomes about 0.909;
    // multiplying by 1 - 0.1 would give 0.9 and fail.
    EXPECT_NEAR(Body(ball).Velocity().x, v0 / (1.f + 5.f * Time::kFixedDeltaTime), 1e-5f);
}

}  // namespace
}  // namespace physics_test
