#pragma once
// One countable requirement of the missions (a block type, a balloon type or the explosive tank).

#include <string>

namespace Juego1 {

struct MisionesRequisitos {
    // The counted thing, as "<table>/<entry name>" of the type tables or "TanqueExplosivo"; not read
    // during play.
    std::string objecto;
    std::string spriteRequisito;
    int id = 0;  // identity the counted things present
    std::string textoTituloRequisito;
};

}  // namespace Juego1
