#pragma once
// Builder of the upgrades screen of a game's menu scene. Its buttons are named after their handlers:
// "BotonSeleccion0" (the characters tab) and "BotonSeleccion1" (the slingshot tab), "BotonAtrasPersonaje" and
// "BotonAdelantePersonaje" (page through the characters), "BotonMejoraPersonaje" and "BotonMejoraHonda" (buy
// the next level), because scripted input presses buttons by object name.

#include <string>

namespace engine {
class GameObject;
}

namespace Juego1 {

class MejorasUI;
class PoolPersonajeSO;
struct ContenedorDatos;

// Builds the screen stretched over `padre` (a UI element under a canvas) with its MejorasUI and
// SistemaMejoras on the root, named "Mejoras". `personajes` and `contenedor` must outlive the screen;
// `estilo` is the game's panel sprite suffix ("" or "_desierto").
MejorasUI& ConstruirMejoras(engine::GameObject& padre, const std::string& carpetaAssets,
                            PoolPersonajeSO& personajes, const ContenedorDatos& contenedor,
                            const std::string& estilo = "");

}  // namespace Juego1
