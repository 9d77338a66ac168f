// Pointer dispatch to world objects: what the pointer is over is found among the colliders.

#include <string>
#include <vector>

#include "engine/input/input_fixture.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class WorldPointerTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        Physics::Install();
    }
    // A disc of radius 1 at a world point, with a recorder.
    GameObject& Disc(const char* name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = World::Get().CreateObject(name, parent);
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider>().SetRadius(1.f);
        o.AddComponent<PointerRecorder>(log);
        return o;
    }
    // Presses at a screen point, moves by `drag` in `steps` frames and releases at `release`.
    static void Gesture(Vec2 press, Vec2 drag, int steps, Vec2 release) {
        Input::InjectPointerDown(press);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(press + drag * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Input::InjectPointerUp(release);
        Frames(1);
    }
};

}  // namespace

TEST_F(WorldPointerTest, TheColliderUnderThePointerGetsDownDragsAndClick) {
    Disc("Disc", {0, 0, 0});
    // A trigger pouch below a parent that carries the body: the pouch's object is what is pressed.
    GameObject& frame = World::Get().CreateObject("Frame");
    frame.transform().SetPosition({4, 0, 0});
    frame.AddComponent<Rigidbody>().SetBodyType(BodyType::Kinematic);
    frame.AddComponent<PointerRecorder>(log);
    Disc("Pouch", {4, 0, 0}, &frame).GetComponent<CircleCollider>()->SetTrigger(true);

    const Vec2 disc = Screen({0, 0}), pouch = Screen({4, 0}), empty = Screen({-4, 3});
    struct Case {
        const char* what;
        Vec2 press, drag;
        int steps;
        Vec2 release;
        Names expected;
    };
    const Case cases[] = {
        {"a tap", disc, {3, 3}, 1, disc + Vec2{3, 3}, {"Disc down", "Disc click"}},
        {"a drag released off the object",
         disc,
         {-300, 0},
         3,
         empty,
         {"Disc down", "Disc begin", "Disc drag", "Disc drag", "Disc drag", "Disc drag", "Disc end"}},
        {"a trigger dragged back",
         pouch,
         {-200, -80},
         2,
         pouch + Vec2{-200, -80},
         {"Pouch down", "Pouch begin", "Pouch drag", "Pouch drag", "Pouch end"}},
        {"a press on nothing dragged over the object", empty, disc - empty, 2, disc, {}},
    };
    for (const Case& c : cases) {
        log.entries.clear();
        Gesture(c.press, c.drag, c.steps, c.release);
        EXPECT_EQ(log.Names(), c.expected) << c.what;
    }
    // The drag's world position is where the pointer meets the z = 0 plane.
    log.entries.clear();
    Gesture(disc, Screen({-2, 1}) - disc, 1, Screen({-2, 1}));
    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_NEAR(log.entries[2].event.worldPosition.x, -2.f, 1e-3f);
    EXPECT_NEAR(log.entries[2].event.worldPosition.y, 1.f, 1e-3f);
}

TEST_F(WorldPointerTest, UiComesFirstThenTheNearestColliderOnAVisibleLayer) {
    Disc("Far", {0, 0, 0});
    GameObject& near = Disc("Near", {0.5f, 0, -1});
    const Vec2 both = Screen({0.25f, 0});
    auto pressed = [&] {
        log.entries.clear();
        Gesture(both, {}, 0, both);
        return log.entries.empty() ? std::string() : log.entries[0].what;
    };
    EXPECT_EQ(pressed(), "Near down");
    near.SetLayer(5);
    camera->SetCullingMask(~(1u << 5));  // what the camera does not show cannot be touched
    EXPECT_EQ(pressed(), "Far down");
    camera->SetCullingMask(~0u);
    Element(MakeCanvas(), "Panel", {0, 0}, {600, 600}).AddComponent<PointerRecorder>(log);
    EXPECT_EQ(pressed(), "Panel down");
    EXPECT_EQ(log.Names(), (Names{"Panel down", "Panel click"}));
}

TEST_F(WorldPointerTest, SwitchedOffInputLeavesWorldObjectsAlone) {
    Disc("Disc", {0, 0, 0});
    const Vec2 disc = Screen({0, 0});
    eventSystem->SetEnabled(false);
    Gesture(disc, {-200, 0}, 2, disc);
    EXPECT_TRUE(log.entries.empty());

    // Switched off mid-drag, as a scene transition does: no drag end, then nothing more.
    eventSystem->SetEnabled(true);
    Input::InjectPointerDown(disc);
    Frames(1);
    Input::InjectPointerMove(disc + Vec2{-100, 0});
    Frames(1);
    eventSystem->gameObject().SetActive(false);
    Input::InjectPointerMove(disc + Vec2{-200, 0});
    Frames(1);
    Input::InjectPointerUp(disc + Vec2{-200, 0});
    Frames(1);
    EXPECT_EQ(log.Names(), (Names{"Disc down", "Disc begin", "Disc drag"}));
}
