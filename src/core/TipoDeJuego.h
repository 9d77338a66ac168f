#pragma once
// The game being played (selected on the game-selection screen), kept in the current EstadoPartida;
// not stored.

namespace Juego1 {

enum class TipoDeJuegoEnum { Juego1 = 0, Juego2 = 1 };

class TipoDeJuego {
  public:
    TipoDeJuego() = delete;

    // Changes the current game. Records of that game are loaded separately (DatosSO::CargarDatos2Datos3).
    static void TipoDeJuegoSet(TipoDeJuegoEnum tipo);
    // The current game as 0 (Juego1) or 1 (Juego2): the index of its per-game records and menu assets.
    static int TipoDeJuegoIndex();
};

}  // namespace Juego1
