#pragma once
// Old level record of one game, read only for conversion.

#include <vector>

namespace Juego1 {

struct NivelesJuegos {
    std::vector<bool> nivelesDesbloqueado;
    std::vector<int> score;
};

}  // namespace Juego1
