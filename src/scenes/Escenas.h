#pragma once
// Build indices of the scenes (authored values), and the registration of every scene.

namespace escenas {

inline constexpr int kSeleccion = 0;  // boot and game selection
inline constexpr int kJuego = 3;      // the game scene
// The menu scenes of Juego1 and Juego2 take indices 1 and 2 once they exist.

struct RecursosJuego;

// Registers every scene's builder with the world. `recursos` must outlive the scenes.
void RegistrarEscenas(RecursosJuego& recursos);

}  // namespace escenas
