#pragma once
// Scene 0: the boot component and the game selection, with the music-and-sound panel and the exit.

#include <optional>

#include "scenes/RecursosJuego.h"

namespace escenas {

void ConstruirEscenaSeleccion(RecursosJuego& recursos);

// --game and --level: the game is chosen as its button does; without a level its menu scene opens,
// with one the game scene opens on it at once, as a level button does.
void ElegirDesdeLineaDeOrdenes(int juego, std::optional<int> nivel);

}  // namespace escenas
