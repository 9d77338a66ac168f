/*
 * Turns the public tween calls into operations on the shared Store, which holds the playback
 * state. Handles carry only a Ref, and each call looks it up again because slots are recycled;
 * setters and queries on a dead one do nothing or return false or 0. Creation calls pack the end
 * value into four floats, wrap a getter and setter in a TweenAccessor and hand both to the Store.
 * After Install, a hook on the loop's late-update stage drives the animations through Update.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenStore.h"

namespace engine {
namespace tween_detail {
namespace {

Store& S() {
    return Store::Get();
}

}  // namespace

void SetDelay(Ref r, float seconds) {
    // Negative, NaN and infinite delays become 0. The finite check is needed as well as the
    // comparison, since infinity would pass `> 0` and never elapse.
    if (Anim* a = S().Resolve(r)) a->delay = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

void SetLoops(Ref r, int loops, LoopType type) {
    if (Anim* a = S().Resolve(r)) {
        // Negative counts collapse to the endless marker and 0 is raised to 1, so -5 is endless, 0
        // plays once and 3 stays 3.
        a->loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        a->loopType = type;
    }
}

void SetId(Ref r, int id) {
    if (Anim* a = S().Resolve(r)) {
        a->hasId = true;
        a->id = id;
    }
}

void SetAutoKill(Ref r, bool autoKill) {
    if (Anim* a = S().Resolve(r)) a->autoKill = autoKill;
}

void SetUnscaled(Ref r, bool unscaled) {
    if (Anim* a = S().Resolve(r)) a->unscaled = unscaled;
}

void SetCallback(Ref r, Event event, TweenCallback&& callback) {
    Anim* a = S().Resolve(r);
    // On a dead handle the callback is not moved from, so the caller still holds it.
    if (!a) return;
    switch (event) {
        case Event::Complete:
            a->onComplete = std::move(callback);
            break;
        case Event::Update:
            a->onUpdate = std::move(callback);
            break;
        case Event::Loop:
            a->onLoop = std::move(callback);
            break;
    }
}

void Pause(Ref r) {
    S().Pause(r);
}
void Play(Ref r) {
    S().Play(r);
}
void PlayForward(Ref r) {
    S().PlayForward(r);
}
void PlayBackwards(Ref r) {
    S().PlayBackwards(r);
}
void Flip(Ref r) {
    S().Flip(r);
}
void Restart(Ref r, bool includeDelay) {
    // Restart and Rewind share one Store operation; the last argument alone decides whether the
    // animation then runs or waits paused.
    S().Restart(r, includeDelay, false);
}
void Rewind(Ref r, bool includeDelay) {
    S().Restart(r, includeDelay, true);
}
void Complete(Ref r) {
    S().Complete(r);
}
void Kill(Ref r, bool complete) {
    S().Kill(r, complete);
}

bool IsActive(Ref r) {
    return S().Resolve(r) != nullptr;
}

bool IsPlaying(Ref r) {
    const Anim* a = S().Resolve(r);
    // A completed animation that is set to run backwards still counts as playing, because it has
    // its way back ahead of it. Completed and facing forwards, it does not.
    return a && !a->paused && !(a->complete && !a->backwards);
}

bool IsBackwards(Ref r) {
    const Anim* a = S().Resolve(r);
    return a && a->backwards;
}

bool IsComplete(Ref r) {
    const Anim* a = S().Resolve(r);
    return a && a->complete;
}

}  // namespace tween_detail

using tween_detail::Store;
using tween_detail::TweenMode;

Tween& Tween::SetEase(Ease ease) {
    // Unlike the relative flag below, the ease may be replaced while the tween is running.
    if (auto* t = Store::Get().Tween(ref_)) t->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once the tween has started: its start value is captured by then, and `to` holds an
    // end with the relative flag already applied.
    if (auto* t = Store::Get().Tween(ref_); t && !t->started) t->relative = relative;
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    // A negative time is the Store's signal to append.
    Store::Get().Insert(ref_, -1.f, tween.ref_);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    // Clamping keeps a negative time from being taken as an append: -0.5 inserts at 0. With 0 as
    // the first argument, std::max also turns NaN into 0.
    Store::Get().Insert(ref_, std::max(0.f, atSeconds), tween.ref_);
    return *this;
}

Sequence& Sequence::AddCallback(float atSeconds, TweenCallback&& callback) {
    Store::Get().InsertCallback(ref_, atSeconds, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Store::Get().AppendInterval(ref_, seconds);
    return *this;
}

Sequence& Sequence::SetTarget(GameObject& target) {
    if (auto* s = Store::Get().Sequence(ref_)) {
        // Target and life token must be set together: TargetGone() treats a target with an empty
        // token as destroyed, so setting the pointer alone would make the sequence look orphaned.
        s->target = &target;
        s->life = target.LifeToken();
    }
    return *this;
}

float Sequence::Duration() const {
    const auto* s = Store::Get().Sequence(ref_);
    return s ? s->duration : 0.f;
}

namespace {

// Id of the installed loop hook; 0 means none yet.
int gHook = 0;

// Binds the tween to the transform's owner, so killing by GameObject finds it. `end` points into a
// local of the caller and is valid only during this call.
template <class Getter, class Setter>
Tween Make(Transform& t, Getter getter, Setter setter, const float* end, float duration, TweenMode mode) {
    return Tween(
        Store::Get().CreateTween(&t.Owner(), TweenAccessor::Make(getter, setter), end, duration, mode));
}

// Widens a value to the four floats the Store takes, with unused components left at 0: a float 5
// becomes {5, 0, 0, 0}.
template <class T>
struct Value {
    float v[4] = {0, 0, 0, 0};
    explicit Value(const T& value) { TweenValue<T>::Pack(value, v); }
};

// `to` holds target angles in the rotation modes but the strength per axis when shaking. The
// lambdas capture a plain pointer, which keeps them trivially copyable and small enough for
// TweenAccessor's inline storage.
Tween Euler(Transform& t, bool local, Vec3 to, float duration, TweenMode mode) {
    Transform* p = &t;
    const Value<Vec3> end(to);
    if (local)
        return Make(
            t, [p] { return p->LocalEulerAngles(); }, [p](Vec3 v) { p->SetLocalEulerAngles(v); }, end.v,
            duration, mode);
    return Make(
        t, [p] { return p->EulerAngles(); }, [p](Vec3 v) { p->SetEulerAngles(v); }, end.v, duration, mode);
}

TweenMode RotationMode(RotateMode mode) {
    return mode == RotateMode::Shortest ? TweenMode::ShortestAngles : TweenMode::Plain;
}

}  // namespace

Tween Tweens::Create(GameObject* target, const TweenAccessor& accessor, const Packed& end, float duration) {
    return Tween(Store::Get().CreateTween(target, accessor, end.v, duration, TweenMode::Plain));
}

void Tweens::Install() {
    Loop& loop = Loop::Get();
    // Installing again replaces the earlier hook; with two registered, every animation would
    // advance twice per frame.
    if (gHook) loop.RemoveHook(gHook);
    // Both frame times are passed on because scaled or unscaled time is chosen per animation.
    gHook = loop.AddHook(Stage::LateUpdate, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    Store::Get().Update(scaledDelta, unscaledDelta);
}
void Tweens::Reserve(int tweens, int sequences) {
    Store::Get().Reserve(tweens, sequences);
}
void Tweens::Clear() {
    Store::Get().Clear();
}
int Tweens::KillAll(bool complete, std::span<const int> spare) {
    return Store::Get().KillAll(complete, spare);
}
int Tweens::Kill(GameObject& target, bool complete) {
    return Store::Get().KillTarget(&target, complete);
}
int Tweens::ActiveCount() {
    return Store::Get().ActiveCount();
}

Tween Tweens::Move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    const Value<Vec3> end(to);
    return Make(
        t, [p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, end.v, duration,
        TweenMode::Plain);
}

Tween Tweens::MoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    const Value<float> end(to);
    return Make(
        t, [p] { return p->Position().x; },
        [p](float x) {
            // The position is read afresh on every step and only x is replaced, so y and z keep
            // whatever other code or a parallel MoveY gave them. From (1, 2, 3), x = 5 writes (5,
            // 2, 3).
            Vec3 v = p->Position();
            v.x = x;
            p->SetPosition(v);
        },
        end.v, duration, TweenMode::Plain);
}

Tween Tweens::MoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    const Value<float> end(to);
    return Make(
        t, [p] { return p->Position().y; },
        [p](float y) {
            Vec3 v = p->Position();
            v.y = y;
            p->SetPosition(v);
        },
        end.v, duration, TweenMode::Plain);
}

Tween Tweens::LocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    const Value<Vec3> end(to);
    return Make(
        t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end.v, duration,
        TweenMode::Plain);
}

Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    const Value<float> end(to);
    return Make(
        t, [p] { return p->LocalPosition().x; },
        [p](float x) {
            // Same read-modify-write as MoveX, on the local position.
            Vec3 v = p->LocalPosition();
            v.x = x;
            p->SetLocalPosition(v);
        },
        end.v, duration, TweenMode::Plain);
}

Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    const Value<float> end(to);
    return Make(
        t, [p] { return p->LocalPosition().y; },
        [p](float y) {
            Vec3 v = p->LocalPosition();
            v.y = y;
            p->SetLocalPosition(v);
        },
        end.v, duration, TweenMode::Plain);
}

Tween Tweens::Rotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    return Euler(t, false, to, duration, RotationMode(mode));
}

Tween Tweens::LocalRotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    return Euler(t, true, to, duration, RotationMode(mode));
}

Tween Tweens::Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    const Value<Vec3> end(to);
    return Make(
        t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end.v, duration,
        TweenMode::Plain);
}

Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    Tween tween = Euler(t, true, strength, duration, TweenMode::Shake);
    // These settings go straight into the new slot before the tween is returned, hence ahead of
    // its first update.
    if (auto* s = Store::Get().Tween(tween.ref_)) {
        s->vibrato = std::max(0, vibrato);
        // std::clamp would let NaN through, so non-finite input is caught first and gives 0, a
        // shake without variation. 200 becomes 180, but infinity becomes 0.
        s->spread = std::isfinite(randomness) ? std::clamp(randomness, 0.f, 180.f) : 0.f;
        s->fadeOut = fadeOut;
        // Drawn once per tween and kept in the slot for its whole life.
        s->seed = Random::Next();
    }
    return tween;
}

Tween Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    // For a punch the end value is the offset vector, not a scale to arrive at.
    const Value<Vec3> end(punch);
    Tween tween = Make(
        t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end.v, duration,
        TweenMode::Punch);
    if (auto* s = Store::Get().Tween(tween.ref_)) {
        s->vibrato = std::max(0, vibrato);
        // Non-finite elasticity falls back to 1, the declared default, whereas bad randomness in
        // ShakeRotation falls to 0.
        s->spread = std::isfinite(elasticity) ? Clamp01(elasticity) : 1.f;
    }
    return tween;
}

Sequence Tweens::NewSequence() {
    return Sequence(Store::Get().CreateSequence());
}

}  // namespace engine
