#pragma once
// The collectibles of one level: flag j true = collectible j of that level was picked up.

#include <vector>

namespace Juego1 {

struct Coleccionables {
    std::vector<bool> coleccionables;
};

}  // namespace Juego1
