// Input fed by SDL's own event queue (the dummy video driver stands in for a screen) and the same
// gestures injected: readers and the event system must not be able to tell them apart.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/input_fixture.h"

using namespace engine;

namespace {

// The window size is also needed to convert positions into SDL's coordinates; its centre, (320,
// 180), is where the gestures press.
constexpr int kW = 640, kH = 360;

struct Act {
    enum Kind { Down, Move, Up } kind;
    Vec2 at;  // screen pixels
    // Chooses touch instead of mouse, for real and injected input alike.
    bool finger = false;
};
using Gesture = std::vector<std::vector<Act>>;

class InputSdlTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // Has to be set before the window opens, because SDL picks its video driver when video
        // starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        WindowSettings w;
        w.width = kW;
        w.height = kH;
        w.vsync = false;
        const engine::Result<> opened = Display::OpenWindow(w);
        ASSERT_TRUE(opened) << opened.error;
        Display::PumpEvents();  // the window's own start-up events
        GameObject& canvas = MakeCanvas();
        // Centred on the canvas, so a press at the window centre hits it.
        Element(canvas, "Panel", {0, 0}, {400, 400}).AddComponent<PointerRecorder>(log);
    }

    // SDL copies the event into its queue, so passing the address of the parameter is fine.
    // SDL_PushEvent returns 1 on success, 0 if a filter dropped the event and a negative value on
    // error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // The events a mouse or a finger (with the mouse events SDL makes up for it) would send.
    static void PushReal(const Act& a) {
        // SDL counts y down from the top while the engine counts it up from the bottom: a y of 280
        // in a window 360 high becomes 80.
        const int x = static_cast<int>(a.at.x), y = kH - static_cast<int>(a.at.y);
        const Uint32 window = Display::WindowId();
        // A finger sends its touch event first and then falls through to the mouse event below, so
        // the engine gets both and must not count them as two presses.
        if (a.finger) {
            SDL_Event f{};
            f.type = a.kind == Act::Down   ? SDL_FINGERDOWN
                     : a.kind == Act::Move ? SDL_FINGERMOTION
                                           : SDL_FINGERUP;
            f.tfinger.touchId = 1;
            f.tfinger.fingerId = 42;
            // Finger positions are fractions of the window, not pixels: x = 320 of 640 becomes
            // 0.5. Y is flipped as well, so 180 of 360 stays at 0.5.
            f.tfinger.x = a.at.x / kW;
            f.tfinger.y = 1.f - a.at.y / kH;
            f.tfinger.windowID = window;
            Push(f);
        }
        SDL_Event m{};
        if (a.kind == Act::Move) {
            m.type = SDL_MOUSEMOTION;
            m.motion.windowID = window;
            // This id marks a mouse event that SDL made from a touch, which is how a reader can
            // tell it from a real mouse.
            m.motion.which = a.finger ? SDL_TOUCH_MOUSEID : 0;
            m.motion.x = x;
            m.motion.y = y;
        } else {
            m.type = a.kind == Act::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            m.button.windowID = window;
            m.button.which = a.finger ? SDL_TOUCH_MOUSEID : 0;
            m.button.button = SDL_BUTTON_LEFT;
            m.button.state = a.kind == Act::Down ? SDL_PRESSED : SDL_RELEASED;
            m.button.x = x;
            m.button.y = y;
        }
        Push(m);
    }

    // A finger is injected as a touch alone, without the extra mouse event. The id 42 matches the
    // one in the SDL events and must stay the same from down to up.
    static void Inject(const Act& a) {
        if (a.finger) {
            if (a.kind == Act::Down) Input::InjectTouchDown(42, a.at);
            if (a.kind == Act::Move) Input::InjectTouchMove(42, a.at);
            if (a.kind == Act::Up) Input::InjectTouchUp(42, a.at);
        } else {
            if (a.kind == Act::Down) Input::InjectPointerDown(a.at);
            if (a.kind == Act::Move) Input::InjectPointerMove(a.at);
            if (a.kind == Act::Up) Input::InjectPointerUp(a.at);
        }
    }

    // Plays the gesture and returns, frame by frame, what the readers saw, then the callbacks.
    std::vector<std::string> Run(const Gesture& g, bool real) {
        std::vector<std::string> seen;
        log.entries.clear();
        for (const auto& frame : g) {
            // Everything in one inner list is queued before the frame runs, so several moves can
            // fall into the same frame.
            for (const Act& a : frame) real ? PushReal(a) : Inject(a);
            // Moves SDL's queue into the engine's input, so it must come before the frame that
            // reads it. Injected runs pump too, which keeps both paths in step.
            Display::PumpEvents();
            Frames(1);
            const Vec2 p = Input::PointerPosition();
            // The three flags print as 0 or 1, so a mouse press at the centre reads "110
            // 320.000000,180.000000 touches 0".
            seen.push_back(std::to_string(Input::PointerWentDown()) + std::to_string(Input::PointerHeld()) +
                           std::to_string(Input::PointerWentUp()) + " " + std::to_string(p.x) + "," +
                           std::to_string(p.y) + " touches " + std::to_string(Input::TouchCount()));
        }
        // Appended after the frame lines, so one vector comparison covers both the polled state
        // and the callbacks with their positions.
        for (const auto& e : log.entries)
            seen.push_back(e.what + " at " + std::to_string(e.event.position.x) + "," +
                           std::to_string(e.event.position.y));
        return seen;
    }
};

}  // namespace

TEST_F(InputSdlTest, RealAndInjectedGesturesLookTheSame) {
    const Vec2 c{320, 180};
    for (bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        // Two moves share the third frame, so their positions must be merged the same way on both
        // paths. The release at (620, 280) is still inside the window, and the empty frame checks
        // that the went-up flag clears before the tap.
        const Gesture drag = {
            {{Act::Move, {100, 100}, false}},  // the mouse hovering first (a finger cannot)
            {{Act::Down, c, finger}},
            {{Act::Move, c + Vec2{4, 0}, finger}, {Act::Move, c + Vec2{30, 10}, finger}},
            {{Act::Move, c + Vec2{60, 10}, finger}},
            {{Act::Up, c + Vec2{300, 100}, finger}},
            {},
            {{Act::Down, c, finger}, {Act::Up, c, finger}},
        };
        const auto real = Run(drag, true);
        // Runs second on the same engine, which works because the gesture ends with everything
        // released. Run clears the log first, so the names checked below come from this run, and
        // the comparison carries them over to the real one.
        const auto injected = Run(drag, false);
        EXPECT_EQ(real, injected);
        // down, begin + drag, drag, drag to the release point + end, then a tap's down and click.
        EXPECT_EQ(log.Names(),
                  (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag", "Panel drag",
                                            "Panel drag", "Panel end", "Panel down", "Panel click"}));
    }
}

TEST_F(InputSdlTest, LosingFocusReleasesThePointerAndEndsTheDrag) {
    const Vec2 c{320, 180};
    // The mouse starts a drag and stays down while a finger lands elsewhere, so the loss of focus
    // has both a held pointer and a live touch to release.
    Run({{{Act::Down, c}}, {{Act::Move, c + Vec2{40, 0}}}, {{Act::Down, {10, 10}, true}}}, true);
    ASSERT_TRUE(Input::PointerHeld());
    ASSERT_EQ(Input::TouchCount(), 1);
    // Sent through SDL's queue like the other events, with the window id set so that it names the
    // engine's window.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = Display::WindowId();
    Push(e);
    Display::PumpEvents();
    Frames(1);
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_FALSE(Input::PointerHeld());
    // The ended touch stays listed for this frame, so readers can still see its last phase.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Losing focus counts as a release, so the drag gets its end callback, unlike one cut off by
    // disabling the event system.
    EXPECT_EQ(log.Names().back(), "Panel end");
}
