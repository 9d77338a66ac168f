#pragma once
// The level records of one game (its own JSON file), one entry per level of the game's catalogue:
// unlocked flags, best scores and picked-up collectibles. Level 0 is always playable; its flag is
// never set.

#include <optional>
#include <vector>

#include "economy/Coleccionables.h"

namespace Juego1 {

struct Data3 {
    std::vector<bool> nivelesDesbloqueado;
    // Best score per level, 0 = never won. Absent when the game does not keep scores.
    std::optional<std::vector<int>> score;
    // Absent when the game does not keep collectibles.
    std::optional<std::vector<Coleccionables>> listaColeccionables;
};

}  // namespace Juego1
