#pragma once
// Build indices of the scenes (authored values), and the registration of every scene.

namespace escenas {

inline constexpr int kSeleccion = 0;  // boot and game selection
inline constexpr int kMenu = 1;       // the menu scene of both games
inline constexpr int kJuego = 3;      // the game scene

struct RecursosJuego;

// Registers every scene's builder with the world. `recursos` must outlive the scenes.
void RegistrarEscenas(RecursosJuego& recursos);

}  // namespace escenas
