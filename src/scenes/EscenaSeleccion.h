#pragma once
// Scene 0: the boot component and the game selection.

#include <optional>

#include "scenes/RecursosJuego.h"

namespace escenas {

void ConstruirEscenaSeleccion(RecursosJuego& recursos);

// What a game-selection button does: sets the game, loads its records on its first choice in the run,
// and (until the menu scenes exist) starts its first level.
void ElegirJuego(int juego);
// --game and --level: the game is chosen as its button does; with a level, the game scene opens on it
// at once, as a level button does.
void ElegirDesdeLineaDeOrdenes(int juego, std::optional<int> nivel);

}  // namespace escenas
