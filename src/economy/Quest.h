#pragma once
// Mission state of one game: which mission rewards were claimed (one flag per mission) and the progress
// counter of each mission requirement.

#include <vector>

namespace Juego1 {

struct Quest {
    std::vector<bool> misionesReclamadas;
    std::vector<int> progresoQuest;
};

}  // namespace Juego1
