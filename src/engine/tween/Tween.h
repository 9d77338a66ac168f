#pragma once
// Handle to one tween: a value of a target animated from its value at start to an end value.
// Build tweens through engine/Tweens.h; the controls and rules are in engine/Playable.h.

#include "engine/core/Playable.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween : public Playable<Tween> {
  public:
    Tween() { ref_.kind = tween_detail::Kind::Tween; }
    // Internal: handles come from Tweens (engine/Tweens.h).
    explicit Tween(tween_detail::Ref ref) : Playable(ref) {}

    Tween& SetEase(Ease ease);
    // On: the end value given at creation is an offset added to the captured start value.
    Tween& SetRelative(bool relative = true);

  private:
    friend class Tweens;
    friend class Sequence;
};

}  // namespace engine
