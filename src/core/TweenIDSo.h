#pragma once
// A tween-id registry: the ids that one family of kill-all calls must spare. Tweens that are built once
// and replayed carry fixed ids so these calls leave them alive.

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Juego1 {

struct IDS {
    std::string nombre;
    int id = 0;
};

class TweenIDSo : public engine::Asset {
  public:
    std::string nombre;  // a free note for the author
    std::vector<IDS> IDs;

    // Kills every live tween of the app except those whose id is listed, completing each first.
    void TweenKillAll() const { TweenKillAll(true); }
    // The same, completing the killed tweens only when `complete` is true.
    void TweenKillAll(bool complete) const;
};

}  // namespace Juego1
