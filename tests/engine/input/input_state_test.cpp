/*
 * Drives the input layer in two ways, through the Inject calls and through hand-built SDL events
 * given to Input::HandleEvent, then runs frames and reads back the polled state. Input is queued
 * first and judged after Frames(1), because the edges, deltas and wheel values belong to a single
 * frame. The small builders at the top make SDL events whose device ids decide whether the input
 * counts as real or as SDL's double of another device. Within a test the held pointer and the live
 * touches carry over from frame to frame, so the order of the steps matters.
 */
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/input/input_fixture.h"

using namespace engine;

namespace {

// The pressed or released state follows from the type, so the two cannot disagree. Passing
// SDL_TOUCH_MOUSEID as `which` makes the event a mouse event that SDL derived from a touch.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Coordinates are fractions of the window with y pointing down, as SDL delivers them. The default
// device and finger ids are fixed so that a later motion event refers to the same finger as the
// earlier press.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device = 3, SDL_FingerID finger = 11) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The cast drops the fraction, so -0.5 leaves 0 in the integer field and survives in preciseY
// alone. The fine-grained case below therefore fails if the integer field is what gets read.
SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// A nonzero repeat marks the auto-repeat of a key that is already held, which must not count as a
// new press.
SDL_Event Key(SDL_Scancode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    return e;
}

// Counts presses in the current frame's action list, so an event that was wrongly accepted as a
// second press shows up as 2, where PointerWentDown could only say true.
int Downs() {
    int n = 0;
    for (int i = 0; i < Input::PointerActionCount(); ++i)
        n += Input::GetPointerAction(i).kind == PointerAction::Kind::Down ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(InputTest, PointerEdgesLastExactlyOneFrame) {
    struct Step {
        std::function<void()> inject;
        bool down, held, up;
        Vec2 position;
    };
    const Vec2 a{200, 300}, b{260, 330};
    // The rows run in order on one pointer, and each expectation depends on the rows before it.
    // The fourth row, for example, expects position b although it injects a, because a press while
    // held is dropped together with its position.
    const Step steps[] = {
        {[&] { Input::InjectPointerDown(a); }, true, true, false, a},
        {[] {}, false, true, false, a},
        {[&] { Input::InjectPointerMove(b); }, false, true, false, b},
        {[&] { Input::InjectPointerDown(a); }, false, true, false, b},  // already held: no second press
        {[&] { Input::InjectPointerUp(b); }, false, false, true, b},
        {[] {}, false, false, false, b},
        {[&] { Input::InjectPointerMove(a); }, false, false, false, a},  // hovering
        {[&] {
             // Both edges must survive although the pointer is already up when the frame is read:
             // down and up are true while held is false.
             Input::InjectPointerDown(b);
             Input::InjectPointerUp(b);
         },
         true, false, true, b},  // a tap within one frame
        {[] {}, false, false, false, b},
    };
    int frame = 0;
    for (const Step& s : steps) {
        s.inject();
        Frames(1);
        SCOPED_TRACE(frame++);
        EXPECT_EQ(Input::PointerWentDown(), s.down);
        EXPECT_EQ(Input::PointerHeld(), s.held);
        EXPECT_EQ(Input::PointerWentUp(), s.up);
        EXPECT_EQ(Input::PointerPosition(), s.position);
    }
}

// A script hook that runs in the Input stage acts in that frame; input that arrives during the
// frame's updates waits for the next frame, as a real event would.
TEST_F(InputTest, InjectedInputCountsForTheFrameItArrivesIn) {
    // Records the frames in which Update sees the press, and can inject a release from within
    // Update. The injectUp flag is cleared after use, so one request gives one release.
    struct Watcher : Component {
        std::vector<long long> downFrames;
        bool injectUp = false;
        void Update() override {
            if (Input::PointerWentDown()) downFrames.push_back(Time::FrameCount());
            if (injectUp) Input::InjectPointerUp({5, 5});
            injectUp = false;
        }
    };
    Watcher& w = World::Get().CreateObject("Watcher").AddComponent<Watcher>();
    // The hook runs in each frame's Input stage but presses at count 3 alone. Update must then see
    // the press at the same count, neither one frame later nor twice.
    Loop::Get().AddHook(Stage::Input, [] {
        if (Time::FrameCount() == 3) Input::InjectPointerDown({5, 5});
    });
    Frames(4);
    EXPECT_EQ(w.downFrames, (std::vector<long long>{3}));

    // The release is injected during the next frame's Update, after that frame's input was
    // settled, so the pointer still reads as held there and the up edge shows one frame later.
    w.injectUp = true;
    Frames(1);
    EXPECT_TRUE(Input::PointerHeld());
    Frames(1);
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(InputTest, TouchesKeepTheirIdsAndDeltasAndTheFirstFingerIsThePointer) {
    // The finger number 7 is the device's own. Touches are reported under small ids given out from
    // 0, so this finger becomes id 0 and finger 9 below becomes id 1.
    Input::InjectTouchDown(7, {100, 100});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{100, 100}));

    Input::InjectTouchDown(9, {300, 100});
    Input::InjectTouchMove(7, {110, 100});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).delta, (Vec2{10, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).id, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{110, 100}));  // the second finger is no pointer
    EXPECT_FALSE(Input::PointerWentDown());

    // Fingers spreading: the squared distance grows by what the positions and deltas say.
    Input::InjectTouchMove(7, {90, 100});
    Input::InjectTouchMove(9, {320, 100});
    Frames(1);
    // The fingers went from x 110 and 300 to 90 and 320, so their distance grew from 190 to 230.
    // Subtracting each delta must give back the earlier positions, making the difference 52900 -
    // 36100 = 16800.
    const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    const float d1 = (t0.position - t1.position).SqrLength();
    const float d0 = ((t0.position - t0.delta) - (t1.position - t1.delta)).SqrLength();
    EXPECT_FLOAT_EQ(d1 - d0, 230.f * 230.f - 190.f * 190.f);

    Input::InjectTouchUp(7, {90, 100});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);  // a lifted finger is listed for the frame it lifts
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::PointerWentUp());

    // Once the lifted finger is gone, the other one moves to index 0 but keeps id 1. Index and id
    // are therefore not interchangeable.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 1);
    EXPECT_FALSE(Input::PointerHeld());  // the remaining finger does not take the pointer over

    // The new finger takes the free id 0 yet is listed at index 1, after the older finger. With no
    // pointer active, it also becomes the pointer.
    Input::InjectTouchDown(3, {500, 500});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).id, 0);  // the lowest free id again
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerId(), 0);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{500, 500}));
}

TEST_F(InputTest, SyntheticMouseAndTouchEventsAreIgnored) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int downs, touches;
    };
    const Case cases[] = {
        {"mouse press", {Button(SDL_MOUSEBUTTONDOWN, 10, 10)}, 1, 0},
        {"mouse standing for a touch", {Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)}, 0, 0},
        {"right button", {Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)}, 0, 0},
        {"touch standing for the mouse", {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}, 0, 0},
        {"a finger and the mouse press SDL makes of it",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID)},
         1,
         1},
    };
    for (const Case& c : cases) {
        // A button or finger left down by one case would change the next one's counts, so each
        // case starts from a reset engine with input installed anew.
        ResetEngine();
        Input::Install();
        for (const SDL_Event& e : c.events) Input::HandleEvent(e);
        Frames(1);
        EXPECT_EQ(Downs(), c.downs) << c.what;
        EXPECT_EQ(Input::TouchCount(), c.touches) << c.what;
    }
    // Touch positions are the window's normalised point in screen pixels, y up.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{960, 540}));
    // On the 1920 by 1080 screen, x is 0.25 * 1920 = 480 and y is flipped to (1 - 0.1) * 1080 =
    // 972. The mouse release that follows is a touch's double, so it must neither lift the pointer
    // nor move it to its own point.
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 0.25f, 0.1f));
    Input::HandleEvent(Button(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{480, 972}));
    EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(InputTest, WheelAndBackKeyAreReportedForOneFrame) {
    struct Case {
        const char* what;
        SDL_Event event;
        float wheel;
        bool back;
    };
    const Case cases[] = {
        {"wheel away", Wheel(1.f), 1.f, false},
        {"wheel towards, fine-grained", Wheel(-0.5f), -0.5f, false},
        {"flipped wheel", Wheel(2.f, SDL_MOUSEWHEEL_FLIPPED), -2.f, false},
        {"wheel standing for a touch", Wheel(1.f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 0.f, false},
        {"escape", Key(SDL_SCANCODE_ESCAPE), 0.f, true},
        {"android back", Key(SDL_SCANCODE_AC_BACK), 0.f, true},
        {"escape held down (repeat)", Key(SDL_SCANCODE_ESCAPE, 1), 0.f, false},
        {"another key", Key(SDL_SCANCODE_SPACE), 0.f, false},
    };
    // The cases share one engine without a reset. The second frame in each round checks that the
    // values have gone back to zero, which also keeps one case from leaking into the next.
    for (const Case& c : cases) {
        Input::HandleEvent(c.event);
        Frames(1);
        EXPECT_FLOAT_EQ(Input::WheelDelta(), c.wheel) << c.what;
        // A wheel value of 1 must give a pinch of 17496, and -0.5 gives -8748, so the sign carries
        // through.
        EXPECT_FLOAT_EQ(Input::WheelPinch(), c.wheel * 0.015f * 1080.f * 1080.f) << c.what;
        EXPECT_EQ(Input::BackPressed(), c.back) << c.what;
        Frames(1);
        EXPECT_EQ(Input::WheelDelta(), 0.f) << c.what;
        EXPECT_FALSE(Input::BackPressed()) << c.what;
    }
    // Wheel events within one frame add up rather than replace each other: 1 + 1 = 2.
    Input::InjectWheel(1.f);
    Input::InjectWheel(1.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 2.f);
}
