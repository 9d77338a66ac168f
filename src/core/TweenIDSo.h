#pragma once
// The tween-id registry: the ids one family of kill-all calls must spare. Tweens built once and replayed
// carry these fixed ids so that a kill-all does not break them. An authored data asset.

#include <string>
#include <vector>

#include "engine/Asset.h"

namespace Juego1 {

struct IDS {
    std::string nombre;  // a label for the author
    int id = 0;
};

class TweenIDSo : public engine::Asset {
public:
    std::string nombre;    // the author's note
    std::vector<IDS> IDs;  // an empty list spares nothing

    // Kills every live tween of the app whose id is not listed, completing each first.
    void TweenKillAll() { TweenKillAll(true); }
    // The same, completing the killed tweens only when `complete` is true.
    void TweenKillAll(bool complete);

private:
    std::vector<int> _ids;  // IDs flattened for the tween facility, refilled at each call
};

}  // namespace Juego1
