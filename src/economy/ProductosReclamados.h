#pragma once
// Claimed battle-pass rewards of one game: entry i of each track is reward i claimed. Both tracks are as
// long as the free track.

#include <vector>

namespace Juego1 {

struct ProductosReclamados {
    std::vector<bool> productosReclamadosGratis;
    std::vector<bool> productosReclamadosPago;
};

}  // namespace Juego1
