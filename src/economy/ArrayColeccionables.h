#pragma once
// Old collectible record of one game, read only for conversion: one entry per level.

#include <vector>

#include "economy/Coleccionables.h"

namespace Juego1 {

struct ArrayColeccionables {
    std::vector<Coleccionables> listaColeccionables;
};

}  // namespace Juego1
