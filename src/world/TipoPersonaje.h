#pragma once
// Character type of a level's queue entry: selects the character's sprites and its ability.

namespace Juego1 {

enum class TipoPersonaje : int {
    PajaroAmarillo = 0,
    PajaroMarronCaballo = 1,
    PajaroBlancoGallina = 2,
    PajaroNegroGorilla = 3,
    PajaroVerde = 4,
    PajaroRosadoCerdo = 5,
    PajaroCebra = 6,
};

// Number of character types; the content loader rejects values outside 0..kTiposPersonaje - 1.
inline constexpr int kTiposPersonaje = 7;

}  // namespace Juego1
