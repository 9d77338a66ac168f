#pragma once
// The tween manager: creates tweens and sequences, advances them once per frame and kills them in bulk.
//
// Updating: Tweens::Install() registers Tweens::Update on the loop's LateUpdate stage (after the
// components' per-frame updates and the routines), using each animation's time mode: scaled
// (Time::DeltaTime) or unscaled (Time::UnscaledDeltaTime). The app calls Install() once at start-up;
// tests call it again after Loop::Reset(). Tweens created during the tween update start moving the next
// frame; those created earlier in a frame move already in that frame's update.
//
// Main thread only.
//
// Storage: tweens and sequences live in recycled slots; Reserve() sets the capacity up front, so nothing
// is allocated while no more are alive than reserved (plus one frame's worth of churn: a slot killed
// during the update is recycled when the update ends).
//
// Targets: every tween is bound to a target GameObject, except the target-less generic form. A tween
// whose target is destroyed dies silently at its next update or control call; a killed tween never
// touches its target again. Kill(target) kills the tweens of that object, whatever part of it they
// animate (transform, renderer, collider...), including those inside sequences.
//
// Typed helpers for other parts of the engine are one line on top of To():
//   Tween Fade(SpriteRenderer& r, float a, float d) {
//       return Tweens::To(r.gameObject(), [&r] { return r.GetColor().a; },
//                         [&r](float v) { Color c = r.GetColor(); c.a = v; r.SetColor(c); }, a, d);
//   }

#include <span>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;
class Transform;

enum class RotateMode {
    Shortest,  // turns the short way to an equivalent angle (350 -> 10 is +20)
    Literal,   // turns by the literal difference, beyond 360 (0 -> -360 is one full turn)
};

class Tweens {
  public:
    static void Install();
    // Advances every running animation by the frame time of its time mode.
    static void Update(float scaledDelta, float unscaledDelta);
    static void Reserve(int tweens, int sequences);
    // Kills everything without callbacks; capacity stays (tests, shutdown).
    static void Clear();

    // Kills every live tween and sequence whose id is not in `spare` (those without id always go),
    // completing each first when `complete` is true. Returns how many were killed.
    static int KillAll(bool complete = false, std::span<const int> spare = {});
    // Kills the tweens (and sequences) bound to `target`. Returns how many were killed.
    static int Kill(GameObject& target, bool complete = false);
    // Live tweens and sequences, not counting the tweens inside sequences.
    static int ActiveCount();

    // Transform tweens (world or local; x/y forms animate that axis only).
    static Tween Move(Transform& t, Vec3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vec3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    // Euler angles in degrees (the 2D turn is z).
    static Tween Rotate(Transform& t, Vec3 to, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, Vec3 to, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& t, Vec3 to, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    // Shakes the local rotation by up to `strength` degrees per axis, `vibrato` shakes per second,
    // each shake's direction varied by up to `randomness` degrees (0: a clean back-and-forth), shrinking
    // towards the end when `fadeOut`. Ends exactly at the rotation it started from.
    static Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    // Punches the local scale towards scale + punch and springs back, `vibrato` oscillations per second;
    // `elasticity` (0..1) is how far the spring swings past the start. Ends exactly at the start scale.
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

    // Generic tween of a float, Vec2, Vec3 or Color through a getter and a setter (see TweenValue.h),
    // bound to `target`, which must own whatever the two reach.
    template <class Getter, class Setter>
    static Tween To(GameObject& target, Getter getter, Setter setter, TweenValueOf<Getter> end,
                    float duration) {
        return Create(&target, TweenAccessor::Make(getter, setter), Pack(end), duration);
    }
    // Without a target (process-wide values such as the time scale): lives until it completes or is
    // killed, so the getter and setter must reach something that outlives it.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, TweenValueOf<Getter> end, float duration) {
        return Create(nullptr, TweenAccessor::Make(getter, setter), Pack(end), duration);
    }

    static Sequence NewSequence();

  private:
    struct Packed {
        float v[4] = {0, 0, 0, 0};
    };
    template <class T>
    static Packed Pack(const T& value) {
        Packed p;
        TweenValue<T>::Pack(value, p.v);
        return p;
    }
    static Tween Create(GameObject* target, const TweenAccessor& accessor, const Packed& end, float duration);
};

}  // namespace engine
