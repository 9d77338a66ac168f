#pragma once
// Weather of a map. The value is also the index of the particle system in the environment's list.

namespace Juego1 {

enum class TipoDeParticulas : int {
    ParticulaHoja = 0,
    ParticulaLluvia = 1,
    ParticulaNieve = 2,
};

inline constexpr int kTiposDeParticulas = 3;

}  // namespace Juego1
