#pragma once
// Pre-built labels and sprites shared by the HUD and menus, so that no label is formatted while playing.
// One instance, owned by the content registry for the whole run.

#include <string>
#include <vector>

#include "world/NumerosTextosCollecionables.h"

namespace Juego1 {

struct ContenedorDatos {
    std::vector<std::string> numeros;  // entry n: the text of the number n
    std::vector<std::string>
        numerosExpPaseDeBatalla;              // entry e: label for e of 200 pass experience; 201 entries
    std::vector<std::string> _textoCantidad;  // entry k: label of the k-th reward quantity
    std::vector<std::string> spritesEscudosNiveles;  // [0] pass level reached, [1] still ahead
    std::vector<NumerosTextosCollecionables>
        numerosTextosColeccionables;  // entry t: a level with t collectibles
};

}  // namespace Juego1
