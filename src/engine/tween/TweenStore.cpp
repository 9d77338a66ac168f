/*
 * Runs the animations: Update walks active_, Advance turns elapsed time into a loop and a
 * position, and Segment applies them, directly for a tween or through Sweep and PlaceChild for a
 * sequence's children. Handles are checked by index and generation, so a killed animation stops
 * resolving at once while its slot waits in freed_ for FlushFreed. Callbacks may call back into
 * the store, so code that runs them compares epoch afterwards and stops if a control intervened.
 * Slot references are held across callbacks, so the pools must not move slots when they grow.
 */
#include "engine/tween/TweenStore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::tween_detail {
namespace {

// Reservations come from authored configuration: keep them sane.
constexpr int kMaxReserve = 1 << 16;
// Endless loops keep only the pass parity (for Yoyo), so the counter wraps long before overflowing.
constexpr int kLoopWrap = 1 << 30;
constexpr int kMaxShakeKnots = 10000;

// Negative, infinite and NaN times become 0, so later comparisons and sums stay finite.
float Sanitize(float seconds) {
    return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

// A stateless hash: the same seed, knot and component give the same number, so a shake retraces
// its path when played backwards or again. The multiplier 4 keeps up to four components of a knot
// apart. The top 24 bits, which a float holds exactly, are scaled to [0, 1).
float Hash01(std::uint64_t seed, int knot, int component) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(knot * 4 + component + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.f / 16777216.f);
}

// Shake path: knots 0 and n sit at the start value; knot i in between alternates sides, each axis
// scaled by strength, fade and the cosine of a random deviation of up to `spread` degrees.
float ShakeKnot(const TweenSlot& t, int knot, int component, int knots) {
    // Also covers the knot after the last, which ShakeOffset may ask for.
    if (knot <= 0 || knot >= knots) return 0.f;
    const float fade = t.fadeOut ? 1.f - static_cast<float>(knot) / static_cast<float>(knots) : 1.f;
    const float deviation = (Hash01(t.seed, knot, component) * 2.f - 1.f) * t.spread * kDeg2Rad;
    const float side = (knot & 1) ? -1.f : 1.f;
    return t.end[component] * fade * side * std::cos(deviation);
}

void ShakeOffset(const TweenSlot& t, float e, int components, float* out) {
    // This is the number of knots for the whole duration: vibrato times seconds.
    const float perSecond = static_cast<float>(t.vibrato) * t.duration;
    const int knots =
        static_cast<int>(std::clamp(std::lround(perSecond), 2l, static_cast<long>(kMaxShakeKnots)));
    // Interpolates linearly between two knots. With vibrato 10, 0.5 s, strength 10, fade on and
    // spread 0 there are 5 knots; e = 0.3 gives u = 1.5, halfway between knot 1 (-8) and knot 2
    // (+6), so the offset is -1.
    const float u = e * static_cast<float>(knots);
    const int i = static_cast<int>(u);
    const float f = u - static_cast<float>(i);
    for (int c = 0; c < components; ++c)
        out[c] = ShakeKnot(t, i, c, knots) * (1.f - f) + ShakeKnot(t, i + 1, c, knots) * f;
}

// Punch: a decaying sine towards the punch; swings past the start are scaled by elasticity.
void PunchOffset(const TweenSlot& t, float e, int components, float* out) {
    // At least one full cycle, so a short or slow punch still swings out and back.
    const float cycles = std::max(1.f, static_cast<float>(t.vibrato) * t.duration);
    float wave = std::sin(2.f * kPi * cycles * e);
    // Here spread is the elasticity factor, not degrees as in a shake; 0 removes the swing past
    // the start.
    if (wave < 0.f) wave *= t.spread;
    const float k = (1.f - e) * wave;
    for (int c = 0; c < components; ++c) out[c] = t.end[c] * k;
}

// kLoopWrap is even, so subtracting it keeps the parity that Yoyo depends on. Finite loop counts
// are not wrapped, because their index is compared with loops.
int NextLoop(const Anim& a) {
    const int next = a.loopIndex + 1;
    return a.loops < 0 && next >= kLoopWrap ? next - kLoopWrap : next;
}

}  // namespace

// Keeping the generation stops old handles to this slot from matching its next user. Fields that
// belong to TweenSlot alone are not reset here, which is why CreateTween assigns them itself.
void Anim::ResetAnim() {
    const std::uint32_t kept = generation;
    *this = Anim{};
    generation = kept;
}

// Writes the value for one position within one pass. From 10 to 20 over 2 s with OutQuad, position
// 1 gives x = 0.5, e = 0.75 and the value 17.5. A zero duration counts as the end of the pass.
void ApplyAt(TweenSlot& t, int loop, float position) {
    float x = t.duration > 0.f ? Clamp01(position / t.duration) : 1.f;
    // Mirrored before easing, so an odd pass retraces the same curve: x = 0.25 is evaluated as
    // 0.75.
    if (t.loopType == LoopType::Yoyo && (loop & 1)) x = 1.f - x;
    const float e = EaseValue(t.ease, x);
    const int n = t.accessor.Components();
    float v[4] = {0, 0, 0, 0};
    if (t.mode == TweenMode::Shake || t.mode == TweenMode::Punch) {
        float offset[4] = {0, 0, 0, 0};
        // Both paths end at the start value exactly, whatever the ease does on the way.
        if (e > 0.f && e < 1.f) {
            if (t.mode == TweenMode::Shake)
                ShakeOffset(t, e, n, offset);
            else
                PunchOffset(t, e, n, offset);
        }
        for (int c = 0; c < n; ++c) v[c] = t.start[c] + offset[c];
    } else {
        // This form is exact at both ends (e = 0 gives start, e = 1 gives the target).
        for (int c = 0; c < n; ++c) v[c] = t.start[c] * (1.f - e) + t.to[c] * e;
    }
    t.accessor.Set(v);
}

Store& Store::Get() {
    static Store store;
    return store;
}

// Reads four floats from end whatever the accessor's component count. The start value is not read
// yet; Capture does that when play begins.
Ref Store::CreateTween(const GameObject* target, const TweenAccessor& accessor, const float* end,
                       float duration, TweenMode mode) {
    const std::uint32_t i = tweens_.Acquire();
    TweenSlot& t = tweens_[i];
    t.ResetAnim();
    t.alive = true;
    t.duration = Sanitize(duration);
    if (target) {
        t.target = target;
        t.life = target->LifeToken();
    }
    t.accessor = accessor;
    for (int c = 0; c < 4; ++c) {
        t.start[c] = t.to[c] = 0.f;
        t.end[c] = end[c];
    }
    t.ease = kDefaultEase;
    t.mode = mode;
    t.relative = false;
    t.fadeOut = true;
    t.vibrato = 10;
    t.spread = 0.f;
    t.seed = 0;
    const Ref r{Kind::Tween, i, t.generation};
    active_.push_back(r);
    return r;
}

Ref Store::CreateSequence() {
    const std::uint32_t i = sequences_.Acquire();
    SeqSlot& s = sequences_[i];
    s.ResetAnim();
    s.alive = true;
    const Ref r{Kind::Sequence, i, s.generation};
    active_.push_back(r);
    return r;
}

// Returns null for a handle of the other kind, generation 0, an index out of range, or a slot that
// has died or been reused.
TweenSlot* Store::Tween(Ref r) {
    if (r.kind != Kind::Tween || r.generation == 0 || !tweens_.Contains(r.index)) return nullptr;
    TweenSlot& t = tweens_[r.index];
    return t.alive && t.generation == r.generation ? &t : nullptr;
}

SeqSlot* Store::Sequence(Ref r) {
    if (r.kind != Kind::Sequence || r.generation == 0 || !sequences_.Contains(r.index)) return nullptr;
    SeqSlot& s = sequences_[r.index];
    return s.alive && s.generation == r.generation ? &s : nullptr;
}

Anim* Store::Resolve(Ref r) {
    if (r.kind == Kind::Tween) return Tween(r);
    return Sequence(r);
}

void Store::Update(float scaledDelta, float unscaledDelta) {
    // Without this a nested pass would advance animations twice in one frame and compact active_
    // under the outer loop.
    if (updating_) return;  // a callback asking for another pass gets none
    Busy busy(*this);
    updating_ = true;
    const float scaled = std::max(0.f, scaledDelta), unscaled = std::max(0.f, unscaledDelta);
    // The count is taken up front, so animations created by callbacks first move in the next
    // update. The second bound covers a list that shrinks meanwhile.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
        // Copied, because a callback that creates an animation may reallocate active_.
        const Ref r = active_[i];
        Anim* a = Resolve(r);
        if (!a || a->nested) continue;
        Advance(r, *a, a->unscaled ? unscaled : scaled);
    }
    Compact();
    updating_ = false;
}

// Plays one top-level animation forwards by dt, or hands over to StepBackwards. A lost target
// kills it without callbacks.
void Store::Advance(Ref r, Anim& a, float dt) {
    if (a.TargetGone()) {
        KillNow(r, a);
        return;
    }
    if (a.paused || (a.complete && !a.backwards)) return;
    if (a.backwards) {
        StepBackwards(r, a, dt);
        return;
    }
    // Pause, Play, Restart and the other controls bump epoch when they change something. If that
    // happens inside a callback, the rest of this step is dropped so it cannot overwrite the new
    // state.
    const std::uint32_t epoch = a.epoch;
    if (a.delayElapsed < a.delay) {
        a.delayElapsed += dt;
        if (a.delayElapsed < a.delay) return;
        // With a delay of 0.5, 0.4 elapsed and dt = 0.25, the remaining 0.15 goes into playback.
        dt = a.delayElapsed - a.delay;  // the rest of the frame already plays
        a.delayElapsed = a.delay;
    }
    if (!a.started) {
        Capture(r, a);
        if (!Same(r, a, epoch)) return;
    }
    // Each round finishes at most one pass and carries the surplus on: duration 1, position 0.8
    // and dt 0.5 finish the pass and leave 0.3 for the next. Landing exactly on the duration
    // counts as finishing.
    for (;;) {
        const float from = a.position;
        const float next = from + dt;
        if (next < a.duration) {
            a.position = next;
            Segment(r, a, a.loopIndex, from, next, true);
            if (!Same(r, a, epoch)) return;
            break;
        }
        dt = next - a.duration;
        // The end of the pass is applied even when the frame runs beyond it, so a sequence reaches
        // the items and callbacks near its end before it loops.
        a.position = a.duration;
        Segment(r, a, a.loopIndex, from, a.duration, true);
        if (!Same(r, a, epoch)) return;
        if (a.loops >= 0 && a.loopIndex + 1 >= a.loops) {
            // Set before the callbacks, so that a Restart from onComplete wins: it bumps epoch,
            // Fire returns false and the kill below is skipped.
            a.complete = true;
            a.paused = true;  // a kept animation waits at its end until replayed
            if (!Fire(r, a, epoch, &Anim::onUpdate) || !Fire(r, a, epoch, &Anim::onLoop) ||
                !Fire(r, a, epoch, &Anim::onComplete))
                return;
            if (a.autoKill) KillNow(r, a);
            return;
        }
        // Fires while loopIndex still names the finished pass. onUpdate comes once, after the last
        // pass of the frame.
        if (!Fire(r, a, epoch, &Anim::onLoop)) return;
        a.loopIndex = NextLoop(a);
        a.position = 0.f;
        // Lets a sequence callback at time 0 fire in the new pass.
        a.freshLoop = true;
        if (a.duration <= 0.f) break;  // an endless zero-length animation makes one pass per update
    }
    Fire(r, a, epoch, &Anim::onUpdate);
}

// Moves back through earlier passes and pauses at the very start. The delay is not played in
// reverse, and neither onLoop nor onComplete fires.
void Store::StepBackwards(Ref r, Anim& a, float dt) {
    if (!a.started) {  // it never left its start
        a.paused = true;
        return;
    }
    const std::uint32_t epoch = a.epoch;
    float p = a.position - dt;
    int k = a.loopIndex;
    if (a.duration <= 0.f) {
        p = 0.f;
        k = 0;
    }
    // With duration 1, pass 2, position 0.25 and dt 0.5, p becomes -0.25, then 0.75 in pass 1.
    // Zero durations were settled above, since adding 0 would make no progress.
    while (p < 0.f && k > 0) {
        --k;
        p += a.duration;
    }
    const bool atStart = k == 0 && p <= 0.f;
    if (atStart) p = 0.f;
    const float from = a.position;
    a.loopIndex = k;
    a.position = p;
    a.complete = false;
    // Back at the start of a pass, callbacks at time 0 are due again if play turns forward.
    a.freshLoop = p <= 0.f;
    Segment(r, a, k, from, p, false);
    if (!Same(r, a, epoch)) return;
    if (atStart) a.paused = true;
    Fire(r, a, epoch, &Anim::onUpdate);
}

// Applies the move from one position to another within a pass. A tween needs just the destination;
// a sequence also needs the starting point to find the callbacks it crossed.
void Store::Segment(Ref r, Anim& a, int loop, float from, float to, bool callbacks) {
    if (r.kind == Kind::Tween) {
        ApplyAt(static_cast<TweenSlot&>(a), loop, to);
        return;
    }
    auto& s = static_cast<SeqSlot&>(a);
    // On an odd Yoyo pass the playhead runs backwards, so callbacks stay silent and time is
    // mirrored: in a 3 s sequence, position 1 means time 2.
    const bool mirrored = s.loopType == LoopType::Yoyo && (loop & 1);
    const bool fire = callbacks && !mirrored;
    // Read before it is cleared, so exactly one sweep of the pass includes its starting point.
    const bool inclusive = s.freshLoop;
    if (fire) s.freshLoop = false;
    Sweep(r, s, mirrored ? s.duration - to : to, fire, from, inclusive);
}

// Moves the children in two rounds, first those going back and then those going forwards together
// with the callbacks in time order. References into items stay good because the builders refuse a
// started sequence.
void Store::Sweep(Ref r, SeqSlot& s, float time, bool callbacks, float from, bool inclusive) {
    const std::uint32_t epoch = s.epoch;
    const std::size_t n = s.items.size();
    // Tweens moving back are placed latest first, so where several animate one value the earliest
    // one's start wins.
    for (std::size_t i = n; i-- > 0;) {
        SeqItem& item = s.items[i];
        if (item.isCallback) continue;
        const float local = Clamp(time - item.at, 0.f, item.length);
        if (local < item.last) {
            PlaceChild(item, local);
            if (!Same(r, s, epoch)) return;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        SeqItem& item = s.items[i];
        if (item.isCallback) {
            // The window excludes from and includes time, so a callback at 1.0 fires in the step
            // 0.9 to 1.0 and not again in 1.0 to 1.1. A fresh pass includes from as well.
            const bool passed = item.at <= time && (inclusive ? item.at >= from : item.at > from);
            if (callbacks && passed) {
                item.callback();
                if (!Same(r, s, epoch)) return;
            }
            continue;
        }
        const float local = Clamp(time - item.at, 0.f, item.length);
        if (local > item.last) {
            PlaceChild(item, local);
            if (!Same(r, s, epoch)) return;
        }
    }
}

// Sets a child tween to a time counted from its place on the timeline, delay included. The child
// is not killed on reaching its end, since the sequence may loop or run back over it.
void Store::PlaceChild(SeqItem& item, float local) {
    const float previous = item.last;
    // Recorded before any early return, so a dead or waiting child is not placed again for the
    // same time.
    item.last = local;
    TweenSlot* c = Tween(item.tween);
    if (!c) return;
    if (c->TargetGone()) {
        KillNow(item.tween, *c);
        return;
    }
    const std::uint32_t epoch = c->epoch;
    if (local <= c->delay) {  // before the tween begins: back at its start, if it ever left it
        if (c->started && (c->loopIndex != 0 || c->position != 0.f)) {
            c->loopIndex = 0;
            c->position = 0.f;
            c->complete = false;
            ApplyAt(*c, 0, 0.f);
        }
        return;
    }
    if (!c->started) {
        Capture(item.tween, *c);
        if (!Same(item.tween, *c, epoch)) return;
    }
    // An endless child gets one pass, matching the length Insert reserved for it.
    const int loops = std::max(1, c->loops);
    const float p = local - c->delay;
    const bool atEnd = c->duration <= 0.f || p >= c->duration * static_cast<float>(loops);
    // At the end the child stays on the last pass at full position; dividing would name a pass
    // beyond the last and break Yoyo parity.
    int k = loops - 1;
    float pos = c->duration;
    if (!atEnd) {
        // With delay 0.5, duration 1, 3 loops and local 2.75, p is 2.25, which gives pass 2 at
        // position 0.25. The min guards against the division rounding up to loops.
        k = std::min(static_cast<int>(p / c->duration), loops - 1);
        pos = p - static_cast<float>(k) * c->duration;
    }
    // Only a forward move onto the end fires onComplete, and not while the child already sits
    // there.
    const bool completing = atEnd && !c->complete && local > previous;
    c->loopIndex = k;
    c->position = pos;
    c->complete = atEnd;
    ApplyAt(*c, k, pos);
    if (!Fire(item.tween, *c, epoch, &Anim::onUpdate)) return;
    if (completing) Fire(item.tween, *c, epoch, &Anim::onComplete);
}

// Runs once per animation: started stays set through a restart, so a replay returns to the first
// captured value. For a sequence it just closes the timeline to the builders.
void Store::Capture(Ref r, Anim& a) {
    a.started = true;
    if (r.kind != Kind::Tween) return;
    auto& t = static_cast<TweenSlot&>(a);
    t.accessor.Get(t.start);
    const int n = t.accessor.Components();
    // The end value as given is left in end; the resolved target goes to to.
    for (int c = 0; c < n; ++c) t.to[c] = t.relative ? t.start[c] + t.end[c] : t.end[c];
    // The shortest way keeps the given target and moves the start to the equivalent angle nearest it.
    if (t.mode == TweenMode::ShortestAngles && !t.relative)
        for (int c = 0; c < n; ++c) t.start[c] = t.to[c] - DeltaAngle(t.start[c], t.to[c]);
}

// Leaves the delay, direction and pause flags to the caller. The value is written only if play had
// begun; otherwise there is no captured start to return to.
void Store::JumpToStart(Ref r, Anim& a) {
    ++a.epoch;
    const float from = a.position;
    a.loopIndex = 0;
    a.position = 0.f;
    a.complete = false;
    a.freshLoop = true;
    if (a.started) Segment(r, a, 0, from, 0.f, false);
}

// Goes straight to the end without playing the passes between, and fires none of the animation's
// own callbacks. Children of a sequence still report onUpdate and onComplete through PlaceChild.
void Store::JumpToEnd(Ref r, Anim& a) {
    ++a.epoch;
    const std::uint32_t epoch = a.epoch;
    a.delayElapsed = a.delay;
    a.backwards = false;
    if (!a.started) {
        Capture(r, a);
        if (!Same(r, a, epoch)) return;
    }
    // The last index decides where Yoyo ends: with 2 loops it is 1, an odd pass, so the value
    // finishes at its start.
    if (a.loops >= 0) a.loopIndex = std::max(0, a.loops - 1);  // endless: the end of the current pass
    const float from = a.position;
    a.position = a.duration;
    a.complete = true;
    a.paused = true;
    Segment(r, a, a.loopIndex, from, a.duration, false);
}

void Store::CompleteNow(Ref r, Anim& a) {
    if (a.complete && !a.backwards) return;  // already sitting at its end
    JumpToEnd(r, a);
    // Read after the jump, which bumps epoch itself.
    const std::uint32_t epoch = a.epoch;
    if (!Same(r, a, epoch) || !Fire(r, a, epoch, &Anim::onComplete)) return;
    if (a.autoKill) KillNow(r, a);
}

// Ends an animation without callbacks. The generation changes at once, but the slot and its
// callbacks stay in place because callers further up the stack may still be using them. The alive
// test keeps a slot from entering freed_ twice.
void Store::KillNow(Ref r, Anim& a) {
    if (!a.alive) return;
    a.alive = false;
    ++a.epoch;
    if (++a.generation == 0) a.generation = 1;  // 0 names nothing
    freed_.push_back(Ref{r.kind, r.index, 0});
    if (r.kind != Kind::Sequence) return;
    // Once nested, tweens leave active_, so their sequence has to take them down with it.
    for (SeqItem& item : static_cast<SeqSlot&>(a).items)
        if (TweenSlot* c = item.isCallback ? nullptr : Tween(item.tween)) KillNow(item.tween, *c);
}

// Returns whether the caller may go on with a: false if the callback killed it or changed its
// epoch.
bool Store::Fire(Ref r, Anim& a, std::uint32_t epoch, TweenCallback Anim::*which) {
    if (!(a.*which)) return Same(r, a, epoch);
    // Run a moved-out copy: the callback may replace itself or kill its own animation meanwhile.
    TweenCallback callback = std::move(a.*which);
    callback();
    const bool alive = a.alive && a.generation == r.generation;
    // Puts the callback back for next time, unless the callback installed a new one, which is then
    // kept.
    if (alive && !(a.*which)) a.*which = std::move(callback);
    return alive && a.epoch == epoch;
}

// Must run only when no method on the stack still uses a killed slot.
void Store::FlushFreed() {
    ++busy_;  // destructors of released captures may call back in; they must not flush again
    // Size and entry are read afresh each round, because a destructor may kill more animations and
    // append to freed_.
    for (std::size_t i = 0; i < freed_.size(); ++i) {
        const Ref f = freed_[i];
        Anim* a = nullptr;
        if (f.kind == Kind::Tween) {
            a = &tweens_[f.index];
        } else {
            SeqSlot& s = sequences_[f.index];
            s.items.clear();
            a = &s;
        }
        // Captures are released before the slot goes back to the pool, so a destructor that
        // creates an animation cannot be given this slot half cleaned.
        a->onComplete.Reset();
        a->onUpdate.Reset();
        a->onLoop.Reset();
        a->life.reset();
        a->target = nullptr;
        if (f.kind == Kind::Tween)
            tweens_.Release(f.index);
        else
            sequences_.Release(f.index);
    }
    freed_.clear();
    --busy_;
}

// Removes dead handles and tweens that now belong to a sequence, keeping the order of the rest.
void Store::Compact() {
    std::erase_if(active_, [this](Ref r) {
        const Anim* a = Resolve(r);
        return !a || a->nested;
    });
}

void Store::Reserve(int tweens, int sequences) {
    tweens_.Reserve(static_cast<std::uint32_t>(std::clamp(tweens, 0, kMaxReserve)));
    sequences_.Reserve(static_cast<std::uint32_t>(std::clamp(sequences, 0, kMaxReserve)));
    const std::size_t slots = tweens_.Capacity() + sequences_.Capacity();
    active_.reserve(2 * slots);  // live entries plus one frame of stale ones
    freed_.reserve(slots);
}

// Scans the pools rather than active_, which lacks nested tweens. During an update the list is
// left to Compact, as Update is still walking it.
void Store::Clear() {
    Busy busy(*this);
    for (std::uint32_t i = 0; i < tweens_.Capacity(); ++i)
        if (tweens_[i].alive) KillNow(Ref{Kind::Tween, i, tweens_[i].generation}, tweens_[i]);
    for (std::uint32_t i = 0; i < sequences_.Capacity(); ++i)
        if (sequences_[i].alive) KillNow(Ref{Kind::Sequence, i, sequences_[i].generation}, sequences_[i]);
    if (!updating_) active_.clear();
}

// Animations whose id is in spare survive, as do those created by callbacks on the way. With
// complete set, even one that restarts itself in onComplete is killed afterwards.
int Store::KillAll(bool complete, std::span<const int> spare) {
    Busy busy(*this);
    int killed = 0;
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
        const Ref r = active_[i];
        Anim* a = Resolve(r);
        if (!a || a->nested) continue;
        if (a->hasId && std::find(spare.begin(), spare.end(), a->id) != spare.end()) continue;
        if (complete && !a->TargetGone()) CompleteNow(r, *a);
        if (a->alive && a->generation == r.generation) KillNow(r, *a);
        ++killed;
    }
    return killed;
}

// Nested tweens are found through their sequences and are killed without completing. A null target
// matches animations that have none.
int Store::KillTarget(const GameObject* target, bool complete) {
    Busy busy(*this);
    int killed = 0;
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
        const Ref r = active_[i];
        Anim* a = Resolve(r);
        if (!a) continue;
        if (a->target == target) {
            if (complete && !a->nested && !a->TargetGone()) CompleteNow(r, *a);
            if (a->alive && a->generation == r.generation) KillNow(r, *a);
            ++killed;
            // A sequence bound to the target has already taken its children along, so it counts as
            // one.
            continue;
        }
        if (r.kind != Kind::Sequence) continue;
        for (SeqItem& item : static_cast<SeqSlot*>(a)->items) {
            TweenSlot* c = item.isCallback ? nullptr : Tween(item.tween);
            if (c && c->target == target) {
                KillNow(item.tween, *c);
                ++killed;
            }
        }
    }
    return killed;
}

int Store::ActiveCount() {
    int count = 0;
    for (const Ref r : active_)
        if (const Anim* a = Resolve(r); a && !a->nested) ++count;
    return count;
}

// Like the other playback controls, ignores a nested tween, and bumps epoch only on a real change
// so that harmless calls from a callback do not cut the frame short.
void Store::Pause(Ref r) {
    Anim* a = Resolve(r);
    if (!a || a->nested || a->paused) return;
    a->paused = true;
    ++a->epoch;
}

// Does not clear complete, so an animation at its end stays there until it is restarted or played
// backwards.
void Store::Play(Ref r) {
    Anim* a = Resolve(r);
    if (!a || a->nested || !a->paused) return;
    a->paused = false;
    ++a->epoch;
}

void Store::PlayForward(Ref r) {
    Anim* a = Resolve(r);
    if (!a || a->nested || (!a->paused && !a->backwards)) return;
    a->paused = false;
    a->backwards = false;
    ++a->epoch;
}

void Store::PlayBackwards(Ref r) {
    Anim* a = Resolve(r);
    if (!a || a->nested || (!a->paused && a->backwards)) return;
    a->paused = false;
    a->backwards = true;
    ++a->epoch;
}

// Changes direction only; a paused animation stays paused.
void Store::Flip(Ref r) {
    Anim* a = Resolve(r);
    if (!a || a->nested) return;
    a->backwards = !a->backwards;
    ++a->epoch;
}

void Store::Restart(Ref r, bool includeDelay, bool paused) {
    Busy busy(*this);
    Anim* a = Resolve(r);
    if (!a || a->nested) return;
    if (a->TargetGone()) {
        KillNow(r, *a);
        return;
    }
    JumpToStart(r, *a);
    // Moving a sequence's children back can run their callbacks, which may kill it.
    if (!a->alive || a->generation != r.generation) return;
    a->delayElapsed = includeDelay ? 0.f : a->delay;
    a->backwards = false;
    a->paused = paused;
}

void Store::Complete(Ref r) {
    Busy busy(*this);
    Anim* a = Resolve(r);
    if (!a || a->nested) return;
    if (a->TargetGone())
        KillNow(r, *a);
    else
        CompleteNow(r, *a);
}

// Unlike the playback controls this accepts a nested tween, which dies without completing; its
// sequence keeps the time slot and skips it.
void Store::Kill(Ref r, bool complete) {
    Busy busy(*this);
    Anim* a = Resolve(r);
    if (!a) return;
    if (complete && !a->nested && !a->TargetGone()) CompleteNow(r, *a);
    if (a->alive && a->generation == r.generation) KillNow(r, *a);
}

// Takes over a tween that has not started and belongs to no sequence; otherwise nothing happens. A
// negative, infinite or NaN time means the current end.
void Store::Insert(Ref sequence, float at, Ref tween) {
    SeqSlot* s = Sequence(sequence);
    TweenSlot* c = Tween(tween);
    if (!s || !c || s->started || c->nested || c->started) return;
    if (!(at >= 0.f) || !std::isfinite(at)) at = s->duration;
    c->nested = true;
    SeqItem item;
    item.at = at;
    // Fixed here, so later changes to the tween's delay or loops do not move the timeline. Delay
    // 0.5, duration 1 and 3 loops take 3.5 s.
    item.length = c->delay + c->duration * static_cast<float>(std::max(1, c->loops));
    item.tween = tween;
    s->duration = std::max(s->duration, at + item.length);
    // upper_bound places the item after others with the same time, so ties keep their order of
    // insertion.
    const auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                                      [](float t, const SeqItem& i) { return t < i.at; });
    s->items.insert(pos, std::move(item));
}

void Store::InsertCallback(Ref sequence, float at, TweenCallback&& callback) {
    SeqSlot* s = Sequence(sequence);
    if (!s || s->started || !callback) return;
    if (!(at >= 0.f) || !std::isfinite(at)) at = s->duration;
    SeqItem item;
    item.at = at;
    item.isCallback = true;
    item.callback = std::move(callback);
    const auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                                      [](float t, const SeqItem& i) { return t < i.at; });
    s->items.insert(pos, std::move(item));
    // A callback beyond the current end lengthens the sequence, or the playhead would not reach
    // it.
    s->duration = std::max(s->duration, at);
}

// Adds no item: it just moves the end, where the next append goes.
void Store::AppendInterval(Ref sequence, float seconds) {
    SeqSlot* s = Sequence(sequence);
    if (!s || s->started) return;
    s->duration += Sanitize(seconds);
}

}  // namespace engine::tween_detail
