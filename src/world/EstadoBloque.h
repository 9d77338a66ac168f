#pragma once
// Whether a block moves under physics at all.

namespace Juego1 {

enum class EstadoBloque {
    BloqueDinamico = 0,  // moves under physics
    BloqueEstatico = 1,  // never moves and ignores every contact and trigger
};

}  // namespace Juego1
