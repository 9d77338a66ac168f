#pragma once
// Whether gameplay input and scoring are accepted right now. EnPausa covers the pause menu, the lose
// sequence, the results screen and the exit, not only the pause menu. Not stored.

namespace Juego1 {

enum class Estado { EnJuego = 0, EnPausa = 1 };

class EstadoJuegos {
  public:
    EstadoJuegos() = delete;

    // Read the current EstadoPartida's EstadoJuego (EnJuego at process start; written by its writers).
    static bool ModoEnJuego();
    static bool ModoEnPausa();
};

}  // namespace Juego1
