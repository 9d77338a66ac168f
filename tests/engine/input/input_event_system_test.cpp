/*
 * Feeds scripted pointer input into the engine and checks which callbacks and button clicks come
 * out. Play and PressButton only inject input; it is dispatched when Frames runs the loop, so
 * results are read after a frame. The recorder writes callbacks to log, and the listener from
 * MakeButton writes to clicks. Both keep growing within a test, so a check either clears them
 * first or counts the earlier entries in.
 */
#include <string>
#include <vector>

#include "engine/input/PressButton.h"
#include "engine/input/input_fixture.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// One frame of scripted pointer input.
struct Act {
    enum Kind { Down, Move, Up } kind;
    Vec2 at;
};
using Gesture = std::vector<std::vector<Act>>;

using Names = std::vector<std::string>;

class EventSystemTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        canvas = &MakeCanvas();
    }
    // Each inner list is injected in order and then one frame runs, so a down and an up in one
    // list arrive in the same frame. A gesture without an Up leaves the pointer held for the next
    // call.
    static void Play(const Gesture& g) {
        for (const auto& frame : g) {
            for (const Act& a : frame) {
                if (a.kind == Act::Down) Input::InjectPointerDown(a.at);
                if (a.kind == Act::Move) Input::InjectPointerMove(a.at);
                if (a.kind == Act::Up) Input::InjectPointerUp(a.at);
            }
            Frames(1);
        }
    }
    // A button with a recorder, and a counter of its clicks.
    Button& MakeButton(const char* name, Vec2 offset, Vec2 size = {300, 150}) {
        GameObject& o = Element(*canvas, name, offset, size);
        o.AddComponent<PointerRecorder>(log);
        Button& b = o.AddComponent<Button>();
        // Captures the pointer and not a copy of the text, so name must outlive the button; the
        // tests pass string literals.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    GameObject* canvas = nullptr;
    Names clicks;
};

// Half of 1920 by 1080. Element offsets count from the canvas centre, so an element at {0, 0} lies
// under this point.
const Vec2 kCentre{960, 540};

}  // namespace

TEST_F(EventSystemTest, GesturesGiveDownDragsAndClicksToThePressedObject) {
    Element(*canvas, "Panel", {0, 0}, {400, 400}).AddComponent<PointerRecorder>(log);
    const Vec2 c = kCentre, off{1700, 900};
    struct Case {
        const char* what;
        Gesture gesture;
        Names expected;
    };
    // The threshold is 10 pixels at this height and counts from the press point, not along the
    // path: the wobble stays 6, 7 and about 7.1 away though it travels further. A repeated
    // position gives no drag, while a release at a new position gives one more before the end, so
    // the first drag case has drags at 12, at 40 and at the release. In the last case the pointer
    // moves 9, too little for a drag, but 204 lies past the panel's edge at 200, so no click
    // comes.
    const Case cases[] = {
        {"a tap", {{{Act::Down, c}}, {{Act::Up, c}}}, {"Panel down", "Panel click"}},
        {"a tap within one frame", {{{Act::Down, c}, {Act::Up, c}}}, {"Panel down", "Panel click"}},
        {"a press that wobbles less than the threshold",
         {{{Act::Down, c}},
          {{Act::Move, c + Vec2{6, 0}}},
          {{Act::Move, c + Vec2{0, 7}}},
          {{Act::Up, c + Vec2{5, 5}}}},
         {"Panel down", "Panel click"}},
        {"a drag released off the object",
         {{{Act::Down, c}},
          {{Act::Move, c + Vec2{4, 0}}},
          {{Act::Move, c + Vec2{12, 0}}},
          {{Act::Move, c + Vec2{40, 0}}},
          {{Act::Move, c + Vec2{40, 0}}},
          {{Act::Up, off}}},
         {"Panel down", "Panel begin", "Panel drag", "Panel drag", "Panel drag", "Panel end"}},
        {"a drag that comes back and is released over the object",
         {{{Act::Down, c}}, {{Act::Move, c + Vec2{0, 30}}}, {{Act::Up, c}}},
         {"Panel down", "Panel begin", "Panel drag", "Panel drag", "Panel end"}},
        {"a press on nothing dragged onto the object",
         {{{Act::Down, off}}, {{Act::Move, c}}, {{Act::Up, c}}},
         {}},
        {"a press released off the object without a drag",
         {{{Act::Down, c + Vec2{195, 0}}}, {{Act::Up, c + Vec2{204, 0}}}},
         {"Panel down"}},
    };
    for (const Case& k : cases) {
        log.entries.clear();
        Play(k.gesture);
        EXPECT_EQ(log.Names(), k.expected) << k.what;
    }
}

TEST_F(EventSystemTest, EventsCarryScreenPressWorldPositionsAndDeltas) {
    Element(*canvas, "Panel", {0, 0}, {400, 400}).AddComponent<PointerRecorder>(log);
    const Vec2 c = kCentre;
    Play({{{Act::Down, c}},
          {{Act::Move, c + Vec2{15, 0}}},
          {{Act::Move, c + Vec2{15, 25}}},
          {{Act::Up, c + Vec2{15, 25}}}});
    ASSERT_EQ(log.Names(), (Names{"Panel down", "Panel begin", "Panel drag", "Panel drag", "Panel end"}));
    const auto& e = log.entries;
    EXPECT_EQ(e[1].event.position, (c + Vec2{15, 0}));
    EXPECT_EQ(e[1].event.delta, (Vec2{15, 0}));
    // Entry 3 is the second drag, from {15, 0} to {15, 25} off the centre: delta is that step, not
    // the distance from the press.
    EXPECT_EQ(e[3].event.delta, (Vec2{0, 25}));
    for (const auto& x : e) {
        EXPECT_EQ(x.event.pressPosition, c) << x.what;
        const Vec3 world = camera->ScreenToWorldOnPlane(x.event.position, 0.f);
        EXPECT_NEAR(x.event.worldPosition.x, world.x, 1e-4f);
        EXPECT_NEAR(x.event.worldPosition.y, world.y, 1e-4f);
        EXPECT_NEAR(x.event.worldPosition.z, 0.f, 1e-4f);
    }
    EXPECT_NEAR(e[0].event.worldPosition.x, 0.f, 1e-4f);  // the screen centre is straight ahead
}

TEST_F(EventSystemTest, DragThresholdFollowsTheScreenHeight) {
    Element(*canvas, "Panel", {0, 0}, {400, 400}).AddComponent<PointerRecorder>(log);
    for (int height : {720, 1080, 2160}) {
        ASSERT_TRUE(Display::OpenHeadless(height * 16 / 9, height));
        const float threshold = 10.f * static_cast<float>(height) / 1080.f;
        EXPECT_FLOAT_EQ(EventSystem::DragThreshold(), threshold);
        const Vec2 c{static_cast<float>(height) * 8 / 9, static_cast<float>(height) / 2};
        // Just below and just above the threshold: 9 and 11 pixels at height 1080, 18 and 22 at
        // 2160.
        for (float moved : {0.9f * threshold, 1.1f * threshold}) {
            log.entries.clear();
            Play({{{Act::Down, c}}, {{Act::Move, c + Vec2{0, moved}}}, {{Act::Up, c + Vec2{0, moved}}}});
            const bool dragged = moved > threshold;
            // Four entries are down, begin, drag and end; two are down and click.
            EXPECT_EQ(log.entries.size(), dragged ? 4u : 2u) << height << " moved " << moved;
        }
        Display::Close();
    }
}

TEST_F(EventSystemTest, PressButtonClicksTheActiveButtonByNameAsAFingerWould) {
    Button& next = MakeButton("BotonSiguiente", {-400, 0});
    MakeButton("BotonSalir", {400, 0});
    EXPECT_TRUE(PressButton("BotonSiguiente"));
    EXPECT_TRUE(clicks.empty());  // delivered in the frame's Events stage
    Frames(1);
    EXPECT_EQ(clicks, (Names{"BotonSiguiente"}));
    EXPECT_EQ(log.Names(), (Names{"BotonSiguiente down", "BotonSiguiente click"}));
    EXPECT_FALSE(Input::PointerHeld());

    next.SetInteractable(false);
    // True means the button was found and pressed, not that it was clicked: a non-interactable one
    // leaves the count at 1.
    EXPECT_TRUE(PressButton("BotonSiguiente"));
    Frames(1);
    EXPECT_EQ(clicks.size(), 1u);

    next.gameObject().SetActive(false);
    EXPECT_FALSE(PressButton("BotonSiguiente"));
    EXPECT_FALSE(PressButton("NoSuchButton"));

    // A panel drawn over a button takes the press, as it would from a finger.
    next.gameObject().SetActive(true);
    next.SetInteractable(true);
    // Has the button's centre and twice its width, and is created later, so it lies over the whole
    // button.
    GameObject& cover = Element(*canvas, "Cover", {-400, 0}, {600, 600});
    log.entries.clear();
    EXPECT_TRUE(PressButton("BotonSiguiente"));
    Frames(1);
    EXPECT_EQ(clicks.size(), 1u);
    cover.SetActive(false);

    // In a script hook of the Input stage the click lands in the same frame.
    Loop::Get().AddHook(Stage::Input, [] {
        // The hook runs every frame, so the frame number limits it to one press. Fewer than 10
        // frames may have run before this point, or the press would never come.
        if (Time::FrameCount() == 10) {
            EXPECT_TRUE(PressButton("BotonSalir").Ok());
        }
    });
    while (Time::FrameCount() < 10) Frames(1);
    EXPECT_EQ(clicks, (Names{"BotonSiguiente", "BotonSalir"}));

    // A button whose centre is still off screen (a panel sliding in) is out of a finger's reach.
    Button& entrando = MakeButton("BotonEntrando", {1500, 0});
    EXPECT_FALSE(PressButton("BotonEntrando"));
    // Offset 1500 puts the centre at x = 960 + 1500 = 2460, beyond the 1920 wide screen; 800 puts
    // it at 1760, inside.
    entrando.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({800, 0});
    EXPECT_TRUE(PressButton("BotonEntrando"));
    Frames(1);
    EXPECT_EQ(clicks.back(), "BotonEntrando");
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffBlocksClicksAndCancelsADrag) {
    Element(*canvas, "Panel", {0, 0}, {400, 400}).AddComponent<PointerRecorder>(log);
    MakeButton("Boton", {700, 0});
    const Vec2 c = kCentre;
    struct Way {
        const char* what;
        void (*off)(EventSystem&);
        void (*on)(EventSystem&);
    };
    const Way ways[] = {
        {"component disabled", [](EventSystem& es) { es.SetEnabled(false); },
         [](EventSystem& es) { es.SetEnabled(true); }},
        {"object deactivated", [](EventSystem& es) { es.gameObject().SetActive(false); },
         [](EventSystem& es) { es.gameObject().SetActive(true); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        log.entries.clear();
        clicks.clear();
        w.off(*eventSystem);
        EXPECT_EQ(EventSystem::Current(), nullptr);
        // Finding and pressing a button needs no current event system, so this is still true; the
        // tap is then lost.
        EXPECT_TRUE(PressButton("Boton"));
        Play({{{Act::Down, c}}, {{Act::Move, c + Vec2{50, 0}}}, {{Act::Up, c}}});
        Frames(1);
        EXPECT_TRUE(log.entries.empty());
        EXPECT_TRUE(clicks.empty());

        // A drag in progress ends without a drag end; switched on again, the held pointer does nothing.
        w.on(*eventSystem);
        EXPECT_EQ(EventSystem::Current(), eventSystem);
        Play({{{Act::Down, c}}, {{Act::Move, c + Vec2{50, 0}}}});
        w.off(*eventSystem);
        Play({{{Act::Move, c + Vec2{80, 0}}}});
        w.on(*eventSystem);
        // The pointer is 120 from the press point, far past the threshold, yet no new drag begins
        // because the press was dropped; releasing over the panel gives no click either.
        Play({{{Act::Move, c + Vec2{120, 0}}}, {{Act::Up, c}}});
        EXPECT_EQ(log.Names(), (Names{"Panel down", "Panel begin", "Panel drag"}));
        Play({{{Act::Down, c}}, {{Act::Up, c}}});
        EXPECT_EQ(log.Names().back(), "Panel click");
    }
}

TEST_F(EventSystemTest, AClickThatSwitchesInputOffStopsTheRestOfTheFrame) {
    Button& first = MakeButton("Primero", {-400, 0});
    MakeButton("Segundo", {400, 0});
    // Both taps wait for the same frame, so dispatch has to notice the switch between two events,
    // not just at the frame's start.
    first.onClick.AddListener([this] { eventSystem->gameObject().SetActive(false); });
    EXPECT_TRUE(PressButton("Primero").Ok());
    // The first click switched the event system off: the second button is still found and pressed.
    (void)PressButton("Segundo");
    Frames(1);
    EXPECT_EQ(clicks, (Names{"Primero"}));
}

TEST_F(EventSystemTest, TheLastEnabledEventSystemIsCurrent) {
    EventSystem& scene2 = World::Get().CreateObject("EventSystem 2").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &scene2);
    // Re-enabling puts the first one back in front: what counts is the latest enabling, not the
    // latest creation.
    eventSystem->SetEnabled(false);
    eventSystem->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), eventSystem);
    // With the current one gone, the other enabled one takes over. The fixture's eventSystem
    // pointer must not be used after this line.
    World::Get().DestroyImmediate(eventSystem->gameObject());
    EXPECT_EQ(EventSystem::Current(), &scene2);
    World::Get().DestroyImmediate(scene2.gameObject());
    EXPECT_EQ(EventSystem::Current(), nullptr);
    MakeButton("Boton", {0, 0});
    (void)PressButton("Boton");  // found, but no event system dispatches it
    Frames(1);
    EXPECT_TRUE(clicks.empty());
}
