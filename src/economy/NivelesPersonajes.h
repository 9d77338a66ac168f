#pragma once
// Old record, read only for conversion: the character upgrade levels of one game.

#include <vector>

namespace Juego1 {

struct NivelesPersonajes {
    std::vector<int> nivelesPersonajes;
};

}  // namespace Juego1
