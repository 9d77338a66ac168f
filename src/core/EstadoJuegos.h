#pragma once
// Whether gameplay input and scoring are accepted right now. EnPausa covers the pause menu, the lose
// sequence, the results screen and the exit, not only the pause menu. Not stored.

namespace Juego1 {

enum class Estado { EnJuego = 0, EnPausa = 1 };

class EstadoJuegos {
  public:
    EstadoJuegos() = delete;

    static inline Estado EstadoJuego = Estado::EnJuego;
    static bool ModoEnJuego() { return EstadoJuego == Estado::EnJuego; }
    static bool ModoEnPausa() { return EstadoJuego == Estado::EnPausa; }
};

}  // namespace Juego1
