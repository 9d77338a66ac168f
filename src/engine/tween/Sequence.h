#pragma once
// Handle to a sequence: tweens and callbacks placed on one timeline, played as one animation with its
// own delay, loops and controls (engine/Playable.h). Create it with Tweens::NewSequence().
//
// - Insert places an item at an absolute time; Append at the current end; AppendInterval lengthens the
//   timeline. The sequence lasts until its last item ends.
// - A tween in a sequence is driven by the sequence only (its own controls do nothing; endless loops of
//   a tween inside a sequence play once). It captures its start value when the playhead first reaches it.
// - Callbacks fire when the playhead passes them going forwards, on every loop, in time order (a
//   callback at time 0 fires at the start of each pass). Jumps (restart, rewind, complete) and playing
//   backwards fire none.
// - The sequence's delay counts before its time 0, once per play (restart includes it by default).
// - Build the timeline before the sequence's first update; afterwards the builders do nothing. Set a
//   tween's delay and loops before adding it: its place on the timeline is measured then.
// - Killing the sequence kills its tweens.

#include <utility>

#include "engine/core/Playable.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Playable<Sequence> {
  public:
    Sequence() { ref_.kind = tween_detail::Kind::Sequence; }
    // Internal: handles come from Tweens (engine/Tweens.h).
    explicit Sequence(tween_detail::Ref ref) : Playable(ref) {}

    Sequence& Append(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    template <class F>
    Sequence& AppendCallback(F&& f) {
        return AddCallback(-1.f, TweenCallback(std::forward<F>(f)));
    }
    template <class F>
    Sequence& InsertCallback(float atSeconds, F&& f) {
        return AddCallback(atSeconds < 0.f ? 0.f : atSeconds, TweenCallback(std::forward<F>(f)));
    }
    Sequence& AppendInterval(float seconds);
    // Binds the sequence's life to an object: it dies silently when the object is destroyed and counts
    // as one of the object's tweens for Tweens::Kill(target).
    Sequence& SetTarget(GameObject& target);

    // Length of one pass, delay and loops excluded (0 for a dead handle).
    float Duration() const;

  private:
    friend class Tweens;
    Sequence& AddCallback(float atSeconds, TweenCallback&& callback);  // negative: append
};

}  // namespace engine
