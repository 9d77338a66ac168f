#pragma once
// The old level record ("Dataa.json", JSON), read once to convert it into the first game's level
// record, never written. Only entry 0 of each array is used. Absent arrays read as empty.

#include <vector>

#include "economy/ArrayColeccionables.h"
#include "economy/NivelesJuegos.h"

namespace Juego1 {

struct Niveles {
    std::vector<NivelesJuegos> nivelesJuegos;
    std::vector<ArrayColeccionables> coleccionables;
};

}  // namespace Juego1
