/*
 * Turns SDL events and injected input into the pointer, touch, wheel and back state of a frame.
 * Both sources become Raw records and pass through Enqueue, which holds them for Poll, or applies
 * them at once between Poll and the closing hook in the Events stage. Apply changes the one shared
 * State that the getters read. Mouse and fingers compete for a single pointer, which belongs to
 * whoever pressed it until the release, and each change to it is also logged as an action for the
 * event system.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A frame's worth of input never comes near these; beyond them events are dropped rather than grown.
constexpr std::size_t kMaxQueued = 512;
// One event adds at most two actions, a move and then a press or release, so a full queue of 512
// fits exactly.
constexpr std::size_t kMaxActions = 1024;
// The touch device of injected fingers: no SDL device has it.
constexpr std::int64_t kScriptedDevice = std::numeric_limits<std::int64_t>::min();

// One input event, from SDL or injected, in screen pixels.
struct Raw {
    enum class Kind : std::uint8_t {
        MouseDown,
        MouseMove,
        MouseUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Wheel,
        Back,
        ReleaseAll
    };
    Kind kind = Kind::MouseMove;
    Vec2 position;
    std::int64_t device = 0, finger = 0;
    float amount = 0.f;
};

// One finger contact. An ended slot stays listed until the next Poll, so a finger that lifts and
// returns within a frame has two slots: one ended, one live.
struct Slot {
    int id = 0;
    std::int64_t device = 0, finger = 0;
    Vec2 position, start;  // start: where it was when the frame began
    bool began = false, ended = false;
};

enum class Source : std::uint8_t { None, Mouse, Finger };

struct State {
    std::vector<Raw> queue;
    std::vector<PointerAction> actions;
    std::vector<Slot> touches;
    Source source = Source::None;
    std::int64_t device = 0, finger = 0;  // the pointer's finger
    // held lasts across frames, while the other two are edges cleared by Poll. A quick click sets
    // both edges in one frame and leaves held false.
    bool held = false, wentDown = false, wentUp = false;
    Vec2 position;
    int pointerId = 0;
    float wheel = 0.f;
    bool back = false;
    bool open = false;  // between Poll and the Events stage: events apply at once
    int eventListener = 0, focusListener = 0, pollHook = 0, closeHook = 0;
};

State& S() {
    static State s;
    return s;
}

// Only a move directly after another move is merged, so moves never cross a press or release:
// moves to 3 and 5, a press, then a move to 8 become Move 5, Down, Move 8. Merging still works
// when the list is full; new entries are then dropped.
void AddAction(PointerAction::Kind kind, Vec2 position) {
    auto& s = S();
    if (kind == PointerAction::Kind::Move && !s.actions.empty() && s.actions.back().kind == kind) {
        s.actions.back().position = position;
        return;
    }
    if (s.actions.size() < kMaxActions) s.actions.push_back({kind, position, s.pointerId});
}

void PointerTo(Vec2 position) {
    auto& s = S();
    if (s.position == position) return;
    s.position = position;
    AddAction(PointerAction::Kind::Move, position);
}

void PointerPress(Source source, std::int64_t device, std::int64_t finger, int id, Vec2 position) {
    auto& s = S();
    if (s.held) return;
    // The jump to the press point is logged as a move before the press, while the previous
    // pointer's id is still set. The id must change before the Down action is added, because
    // AddAction stamps the current one.
    PointerTo(position);
    s.held = s.wentDown = true;
    s.source = source;
    s.device = device;
    s.finger = finger;
    s.pointerId = id;
    AddAction(PointerAction::Kind::Down, position);
}

// The pointer id is left as it was, so the Up action carries it and PointerId still names the last
// pointer after the release.
void PointerRelease(Vec2 position) {
    auto& s = S();
    PointerTo(position);
    s.held = false;
    s.wentUp = true;
    s.source = Source::None;
    AddAction(PointerAction::Kind::Up, position);
}

bool IsPointerFinger(const Slot& t) {
    const auto& s = S();
    // The source must be tested too: a mouse press stores 0 for device and finger, which a real
    // finger's numbers could equal.
    return s.held && s.source == Source::Finger && s.device == t.device && s.finger == t.finger;
}

// Ended slots are skipped, so a finger that comes down again in the frame it lifted starts a new
// contact instead of reviving the old one.
Slot* LiveTouch(std::int64_t device, std::int64_t finger) {
    for (Slot& t : S().touches)
        if (!t.ended && t.device == device && t.finger == finger) return &t;
    return nullptr;
}

// Ended slots still occupy their ids until Poll removes them, so no two listed touches share one.
// With ids 0 and 2 listed the result is 1.
int LowestFreeId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Slot& t : S().touches) used = used || t.id == id;
        if (!used) return id;
    }
}

void FingerDown(const Raw& e) {
    // A repeated down for a live finger is ignored. Slots that ended this frame still count
    // towards the limit.
    auto& s = S();
    if (LiveTouch(e.device, e.finger) || s.touches.size() >= static_cast<std::size_t>(Input::kMaxTouches))
        return;
    Slot t;
    t.id = LowestFreeId();
    t.device = e.device;
    t.finger = e.finger;
    t.position = t.start = e.position;
    t.began = true;
    s.touches.push_back(t);
    // This is the one place a finger can take the pointer. When the pointer's finger lifts,
    // fingers already down do not inherit it; the next new press does.
    if (!s.held) PointerPress(Source::Finger, e.device, e.finger, t.id, e.position);
}

void FingerMoveOrUp(const Raw& e, bool up) {
    Slot* t = LiveTouch(e.device, e.finger);
    // Fingers without a live slot are ignored, such as one refused at the touch limit or one
    // already ended by a loss of focus.
    if (!t) return;
    t->position = e.position;
    const bool pointer = IsPointerFinger(*t);
    t->ended = up;
    if (!pointer) return;
    if (up)
        PointerRelease(e.position);
    else
        PointerTo(e.position);
}

void Apply(const Raw& e) {
    auto& s = S();
    switch (e.kind) {
        case Raw::Kind::MouseDown:
            PointerPress(Source::Mouse, 0, 0, 0, e.position);
            break;
        case Raw::Kind::MouseMove:
            // A free mouse moves the pointer without a press, but it must not drag a pointer that
            // a finger holds.
            if (!s.held || s.source == Source::Mouse) PointerTo(e.position);
            break;
        case Raw::Kind::MouseUp:
            if (s.held && s.source == Source::Mouse) PointerRelease(e.position);
            break;
        case Raw::Kind::FingerDown:
            FingerDown(e);
            break;
        case Raw::Kind::FingerMove:
            FingerMoveOrUp(e, false);
            break;
        case Raw::Kind::FingerUp:
            FingerMoveOrUp(e, true);
            break;
        case Raw::Kind::Wheel:
            s.wheel += e.amount;
            break;
        case Raw::Kind::Back:
            s.back = true;
            break;
        case Raw::Kind::ReleaseAll:
            // Releasing at the current position adds no move. The touches are only marked, not
            // erased, so readers see them as Ended for one frame.
            if (s.held) PointerRelease(s.position);
            for (Slot& t : s.touches) t.ended = true;
            break;
    }
}

bool IsMove(const Raw& e) {
    return e.kind == Raw::Kind::MouseMove || e.kind == Raw::Kind::FingerMove;
}

// Rejects positions and amounts that are not finite: a NaN position would never equal itself, so
// the move checks would see endless motion.
void Enqueue(const Raw& e) {
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y) || !std::isfinite(e.amount)) return;
    auto& s = S();
    // Poll has drained the queue before it opens the window, so applying at once cannot overtake
    // an older event.
    if (s.open) {
        Apply(e);
        return;
    }
    // A flood of motion collapses into its last position; presses and releases keep their order.
    if (IsMove(e) && !s.queue.empty()) {
        Raw& last = s.queue.back();
        // Only the newest entry is compared. Two fingers moving in turn, A B A B, keep four
        // entries, while A A B B shrinks to two. A merge needs no room, so it works even when the
        // queue is full.
        if (last.kind == e.kind && last.device == e.device && last.finger == e.finger) {
            last.position = e.position;
            return;
        }
    }
    if (s.queue.size() < kMaxQueued) s.queue.push_back(e);
}

Raw Mouse(Raw::Kind kind, Vec2 position) {
    Raw e;
    e.kind = kind;
    e.position = position;
    return e;
}

Raw Finger(Raw::Kind kind, std::int64_t device, std::int64_t finger, Vec2 position) {
    Raw e = Mouse(kind, position);
    e.device = device;
    e.finger = finger;
    return e;
}

void FromSdlFinger(const SDL_TouchFingerEvent& f, Raw::Kind kind) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse posing as a finger
    float w, h;
    Screen::SizeOrReference(w, h);
    // SDL gives touch positions as fractions from the top-left, so y is flipped: 0.25 on a screen
    // 1080 high becomes 810.
    Enqueue(Finger(kind, f.touchId, f.fingerId, {f.x * w, (1.f - f.y) * h}));
}

}  // namespace

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const Vec2 p = Display::FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y));
            Enqueue(Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Raw::Kind::MouseDown : Raw::Kind::MouseUp, p));
            break;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return;
            Enqueue(Mouse(Raw::Kind::MouseMove,
                          Display::FromWindowPoint(static_cast<float>(m.x), static_cast<float>(m.y))));
            break;
        }
        case SDL_FINGERDOWN:
            FromSdlFinger(event.tfinger, Raw::Kind::FingerDown);
            break;
        case SDL_FINGERMOTION:
            FromSdlFinger(event.tfinger, Raw::Kind::FingerMove);
            break;
        case SDL_FINGERUP:
            FromSdlFinger(event.tfinger, Raw::Kind::FingerUp);
            break;
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID) return;
            Raw e;
            e.kind = Raw::Kind::Wheel;
            // A flipped wheel reports its values with the opposite sign, and negating them keeps
            // one meaning for WheelDelta: 1.5 becomes -1.5.
            e.amount = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.preciseY : w.preciseY;
            Enqueue(e);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Scancode key = event.key.keysym.scancode;
            if (event.key.repeat == 0 && (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK))
                InjectBack();
            break;
        }
        default:
            break;
    }
}

void Input::Poll() {
    auto& s = S();
    // Drops the touches that ended in the previous frame. This must come before the queue is
    // applied, or touches lifted by this frame's events would vanish before anyone could read
    // their Ended phase.
    std::erase_if(s.touches, [](const Slot& t) { return t.ended; });
    for (Slot& t : s.touches) {
        // The new base for the frame's delta, taken before this frame's moves are applied.
        t.start = t.position;
        t.began = false;
    }
    s.wentDown = s.wentUp = s.back = false;
    s.wheel = 0.f;
    s.actions.clear();
    for (const Raw& e : s.queue) Apply(e);
    s.queue.clear();
    s.open = true;
}

void Input::Install() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    auto& s = S();
    s.queue.reserve(kMaxQueued);
    s.actions.reserve(kMaxActions);
    s.touches.reserve(kMaxTouches);
    // Removing the listeners and hooks of an earlier call by their stored ids is what keeps a
    // second call from delivering each event twice.
    Display::RemoveListener(s.eventListener);
    Display::RemoveListener(s.focusListener);
    Loop& loop = Loop::Get();
    loop.RemoveHook(s.pollHook);
    loop.RemoveHook(s.closeHook);
    s.eventListener = Display::AddEventListener([](const SDL_Event& e) { HandleEvent(e); });
    // The release goes through the queue like other input, so a press still waiting there is
    // applied first and then released, rather than left held.
    s.focusListener = Display::AddFocusListener([](bool focused) {
        Raw e;
        e.kind = Raw::Kind::ReleaseAll;
        if (!focused) Enqueue(e);
    });
    s.pollHook = loop.AddHook(Stage::Input, [] { Poll(); });
    // From here on events wait in the queue for the next Poll.
    s.closeHook = loop.AddHook(Stage::Events, [] { S().open = false; });
}

// The listener and hook ids are kept, since a later Install needs them to remove the old
// registrations.
void Input::Reset() {
    auto& s = S();
    s.queue.clear();
    s.actions.clear();
    s.touches.clear();
    s.source = Source::None;
    s.held = s.wentDown = s.wentUp = s.back = s.open = false;
    s.position = {};
    s.pointerId = 0;
    s.wheel = 0.f;
}

bool Input::PointerWentDown() {
    return S().wentDown;
}
bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerWentUp() {
    return S().wentUp;
}
Vec2 Input::PointerPosition() {
    return S().position;
}
int Input::PointerId() {
    return S().pointerId;
}
int Input::PointerActionCount() {
    return static_cast<int>(S().actions.size());
}
PointerAction Input::GetPointerAction(int index) {
    const auto& a = S().actions;
    // An index out of range gives a default action, a Move with id 0, instead of reading past the
    // list.
    return index >= 0 && static_cast<std::size_t>(index) < a.size() ? a[static_cast<std::size_t>(index)]
                                                                    : PointerAction{};
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& all = S().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return {};
    const Slot& t = all[static_cast<std::size_t>(index)];
    Touch out;
    out.id = t.id;
    out.position = t.position;
    // The delta is the net change over the frame: a finger that goes from 100 to 130 and back to
    // 100 reports zero and Stationary.
    out.delta = t.began ? Vec2{} : t.position - t.start;
    // Ended is tested first, so a tap that starts and lifts within one frame reports Ended and
    // never Began, with a zero delta.
    if (t.ended)
        out.phase = TouchPhase::Ended;
    else if (t.began)
        out.phase = TouchPhase::Began;
    else
        out.phase = out.delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return out;
}

float Input::WheelDelta() {
    return S().wheel;
}

float Input::WheelPinch() {
    float w, h;
    Screen::SizeOrReference(w, h);
    // Grows with the square of the height: two notches at 720 give 2 x 0.015 x 518400 = 15552.
    return S().wheel * 0.015f * h * h;
}

bool Input::BackPressed() {
    return S().back;
}

void Input::InjectPointerDown(Vec2 screen) {
    Enqueue(Mouse(Raw::Kind::MouseDown, screen));
}
void Input::InjectPointerMove(Vec2 screen) {
    Enqueue(Mouse(Raw::Kind::MouseMove, screen));
}
void Input::InjectPointerUp(Vec2 screen) {
    Enqueue(Mouse(Raw::Kind::MouseUp, screen));
}
void Input::InjectTouchDown(int finger, Vec2 screen) {
    Enqueue(Finger(Raw::Kind::FingerDown, kScriptedDevice, finger, screen));
}
void Input::InjectTouchMove(int finger, Vec2 screen) {
    Enqueue(Finger(Raw::Kind::FingerMove, kScriptedDevice, finger, screen));
}
void Input::InjectTouchUp(int finger, Vec2 screen) {
    Enqueue(Finger(Raw::Kind::FingerUp, kScriptedDevice, finger, screen));
}

void Input::InjectWheel(float notches) {
    Raw e;
    e.kind = Raw::Kind::Wheel;
    e.amount = notches;
    Enqueue(e);
}

void Input::InjectBack() {
    Raw e;
    e.kind = Raw::Kind::Back;
    Enqueue(e);
}

}  // namespace engine
