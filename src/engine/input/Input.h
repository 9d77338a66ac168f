#pragma once
// Pointer, touches, wheel and the back key, as the game reads them once per frame.
//
// The pointer is the left mouse button or the first finger: a finger that goes down while the pointer
// is up takes the pointer until it lifts; other fingers are touches only. SDL's mouse events that stand
// for a touch (`which` == SDL_TOUCH_MOUSEID) and its touch events that stand for the mouse are ignored,
// so one touch is one pointer. Screen positions are pixels from the bottom-left corner, y up.
//
// Frames. Events are queued as they arrive (Display::PumpEvents, before the frame) and applied by
// Poll() in the loop's Input stage, which first clears the previous frame's edges ("went down this
// frame", wheel, back) and touch deltas. An event that comes in after Poll and before the Events stage
// (a scripted input hook) counts for the current frame; later ones count for the next frame.
// Losing focus releases the pointer and ends every touch where they are.
//
// Injection (scripted runs, tests): the Inject functions feed the same queue as SDL's events, so the
// event system and every reader see exactly what a person's input would give. Injected positions are
// kept to the fraction of a pixel (SDL's mouse events carry whole window points).
//
// Main thread only. Nothing allocates once installed.

#include <cstdint>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

enum class TouchPhase : std::uint8_t {
    Began,       // went down this frame
    Moved,       // moved this frame
    Stationary,  // held still this frame
    Ended,       // lifted this frame (listed for this one frame)
};

struct Touch {
    int id = 0;     // held for the whole contact; the lowest free number when it went down
    Vec2 position;  // screen pixels
    Vec2 delta;     // since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

// What the pointer did during the frame, in order: the event system replays these. Consecutive moves
// are merged into the last one.
struct PointerAction {
    enum class Kind : std::uint8_t { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position;
    int pointerId = 0;  // 0 the mouse, else the finger's touch id
};

class Input {
  public:
    static constexpr int kMaxTouches = 10;  // further fingers are ignored until one lifts

    // Listens to the display's events and focus, adds Poll to the loop's Input stage and the end of the
    // frame's input window to its Events stage, and asks SDL to pass the Android back key to the app.
    // Call once at start-up before EventSystem::Install and before any hook that injects input (again
    // after Loop::Reset in tests; calling twice keeps one set of hooks).
    static void Install();
    // No pointer, no touches, nothing queued (tests). Hooks and listeners stay.
    static void Reset();

    // Display's listener: one SDL event of any kind.
    static void HandleEvent(const SDL_Event& event);
    // Starts the frame: clears the previous frame's edges, then applies what was queued.
    static void Poll();

    static bool PointerWentDown();  // this frame
    static bool PointerHeld();
    static bool PointerWentUp();    // this frame
    static Vec2 PointerPosition();  // where it is, or was last seen
    static int PointerId();
    // This frame's pointer actions (valid until the next Poll).
    static int PointerActionCount();
    static PointerAction GetPointerAction(int index);

    // Fingers down this frame, in the order they touched, including those lifted this frame.
    static int TouchCount();
    static Touch GetTouch(int index);  // index in 0..TouchCount()-1

    // Wheel notches turned this frame, positive away from the user.
    static float WheelDelta();
    // The wheel as a pinch, for a camera that zooms by the change of the squared distance between two
    // fingers: one notch counts as 0.015 x screen height squared (about 17500 squared pixels at 1080 p).
    static float WheelPinch();

    // Escape or the Android back key went down this frame (key repeats do not count).
    static bool BackPressed();

    // Scripted input at screen positions. The pointer ones act as the mouse.
    static void InjectPointerDown(Vec2 screen);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp(Vec2 screen);
    // `finger` names the contact, as SDL's finger id does.
    static void InjectTouchDown(int finger, Vec2 screen);
    static void InjectTouchMove(int finger, Vec2 screen);
    static void InjectTouchUp(int finger, Vec2 screen);
    static void InjectWheel(float notches);
    static void InjectBack();
};

}  // namespace engine
