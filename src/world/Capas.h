#pragma once
// The physics layers the game puts objects on, in one place. The game scene sets which pairs ignore
// each other (EscenaJuego.cpp); every other pair collides.

namespace Juego1 {

inline constexpr int kCapaPersonajes = 10;    // characters and their projectiles
inline constexpr int kCapaTerreno = 18;       // ground and wall edges
inline constexpr int kCapaPocaGravedad = 19;  // characters under the low-gravity power
inline constexpr int kCapaLimites = 20;       // the level's boundary and water triggers

}  // namespace Juego1
