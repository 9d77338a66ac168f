#pragma once
// The controls shared by tween and sequence handles (engine/Tween.h, engine/Sequence.h).
//
// A handle is a small copyable value (slot index + generation). The animation itself lives in the tween
// manager's recycled storage (engine/Tweens.h); once it is killed, by code, by auto-kill on completion
// or because its target object was destroyed, every call on a handle to it does nothing and every query
// answers false. Handles never dangle.
//
// Playback rules:
// - Defaults: ease OutQuad, scaled time, auto-kill on, one pass, no delay, no id.
// - The start value is captured at the first update after the delay; restart, rewind and both play
//   directions replay between that captured start and the target.
// - Loops count passes (Yoyo with 2 goes to the target and back). -1 loops forever and never completes
//   by itself. The per-loop callback fires after every pass, on-complete once after the last.
// - PlayBackwards runs from the current position back to the start, then pauses; it never completes or
//   kills. Restart plays from the start (before the delay unless told otherwise); Rewind jumps there and
//   pauses. Complete jumps to the end (for endless loops, the end of the current pass), fires
//   on-complete and kills if auto-kill is on. Kill stops at once; a killed animation never calls back.
// - A completed animation that is kept (auto-kill off) waits paused at its end: Flip or PlayBackwards
//   then Play replays it.
// - A tween inside a sequence is driven by the sequence only: its own controls do nothing (Kill still
//   removes it from the sequence).
// - Callbacks run on the main thread during the tween update (or inside the call that completes the
//   animation). They may create, control and kill tweens, their own included.

#include <cstdint>
#include <utility>

#include "engine/core/InlineFunction.h"

namespace engine {

class GameObject;

enum class LoopType {
    Restart,  // every pass runs from the start to the target
    Yoyo,     // odd passes run back from the target to the start (ping-pong)
};

constexpr int kInfiniteLoops = -1;

// A tween callback: captures up to 32 bytes (a pointer or four), never allocates.
using TweenCallback = InlineFunction<void()>;

namespace tween_detail {

enum class Kind : std::uint8_t { Tween, Sequence };
enum class Event : std::uint8_t { Complete, Update, Loop };

struct Ref {
    Kind kind = Kind::Tween;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live animation
    bool operator==(const Ref&) const = default;
};

void SetDelay(Ref r, float seconds);
void SetLoops(Ref r, int loops, LoopType type);
void SetId(Ref r, int id);
void SetAutoKill(Ref r, bool autoKill);
void SetUnscaled(Ref r, bool unscaled);
void SetCallback(Ref r, Event event, TweenCallback&& callback);
void Pause(Ref r);
void Play(Ref r);
void PlayForward(Ref r);
void PlayBackwards(Ref r);
void Flip(Ref r);
void Restart(Ref r, bool includeDelay);
void Rewind(Ref r, bool includeDelay);
void Complete(Ref r);
void Kill(Ref r, bool complete);
bool IsActive(Ref r);
bool IsPlaying(Ref r);
bool IsBackwards(Ref r);
bool IsComplete(Ref r);

}  // namespace tween_detail

template <class Self>
class Playable {
  public:
    // Settings, meant for building (chainable).
    Self& SetDelay(float seconds) {
        tween_detail::SetDelay(ref_, seconds);
        return self();
    }
    // loops: passes to play, kInfiniteLoops for endless; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        tween_detail::SetLoops(ref_, loops, type);
        return self();
    }
    // An integer id lets kill-all calls spare this animation.
    Self& SetId(int id) {
        tween_detail::SetId(ref_, id);
        return self();
    }
    // Off: the animation stays alive (paused at its end) after completing, so it can be replayed.
    Self& SetAutoKill(bool autoKill) {
        tween_detail::SetAutoKill(ref_, autoKill);
        return self();
    }
    // On: advanced by the unscaled frame time, so it also plays while the time scale is 0.
    Self& SetUnscaled(bool unscaled = true) {
        tween_detail::SetUnscaled(ref_, unscaled);
        return self();
    }

    template <class F>
    Self& OnComplete(F&& f) {
        return On(tween_detail::Event::Complete, std::forward<F>(f));
    }
    // After every update that moved the animation.
    template <class F>
    Self& OnUpdate(F&& f) {
        return On(tween_detail::Event::Update, std::forward<F>(f));
    }
    // After every pass of the loops, the last one included.
    template <class F>
    Self& OnLoop(F&& f) {
        return On(tween_detail::Event::Loop, std::forward<F>(f));
    }

    // Controls.
    Self& Pause() {
        tween_detail::Pause(ref_);
        return self();
    }
    Self& Play() {
        tween_detail::Play(ref_);
        return self();
    }
    Self& PlayForward() {
        tween_detail::PlayForward(ref_);
        return self();
    }
    Self& PlayBackwards() {
        tween_detail::PlayBackwards(ref_);
        return self();
    }
    // Reverses the direction without changing paused/playing.
    Self& Flip() {
        tween_detail::Flip(ref_);
        return self();
    }
    Self& Restart(bool includeDelay = true) {
        tween_detail::Restart(ref_, includeDelay);
        return self();
    }
    Self& Rewind(bool includeDelay = true) {
        tween_detail::Rewind(ref_, includeDelay);
        return self();
    }
    void Complete() { tween_detail::Complete(ref_); }
    void Kill(bool complete = false) { tween_detail::Kill(ref_, complete); }

    // Queries. IsPlaying: alive, not paused and not sitting completed at its end.
    bool IsActive() const { return tween_detail::IsActive(ref_); }
    bool IsPlaying() const { return tween_detail::IsPlaying(ref_); }
    bool IsBackwards() const { return tween_detail::IsBackwards(ref_); }
    bool IsComplete() const { return tween_detail::IsComplete(ref_); }

    bool operator==(const Playable&) const = default;

  protected:
    Playable() = default;
    explicit Playable(tween_detail::Ref ref) : ref_(ref) {}
    tween_detail::Ref ref_{};

  private:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F>
    Self& On(tween_detail::Event event, F&& f) {
        tween_detail::SetCallback(ref_, event, TweenCallback(std::forward<F>(f)));
        return self();
    }
};

}  // namespace engine
