#pragma once
// The UI of the battle pass and the missions, built in code: the experience bar on the game scene's
// win panel, and the pass and missions screens of a menu scene. Each screen is built under a given
// object of a canvas (full size), with its component on an always-active holder and the screen itself
// hidden until its entry button opens it. Buttons are named for scripted presses (docs/script.md):
// "BotonReclamarGratis0".."4", "BotonReclamarPago0".."4", "BotonPaseAtras", "BotonPaseAdelante",
// "BotonSalirPase"; "BotonReclamarMision0".."3", "BotonMisionesAtras", "BotonMisionesAdelante",
// "BotonSalirMisiones"; the entry buttons "BotonPase" and "BotonMisiones".

#include <string>

#include "engine/ui/UIBuilder.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Juego1 {

struct ContenedorDatos;
class HudPaseDeBatalla;
class Misiones;
class MisionesSo;
class PaseDeBatalla;
class PaseDeBatallaSo;

// Builds the pass level shield, the experience bar and its label under the win panel `panelGanaste`
// (along its lower edge, under the score) and wires them into `hud`; returns their row.
engine::GameObject& ConstruirHudPaseDeBatalla(engine::GameObject& panelGanaste,
                                              const std::string& carpetaAssets, HudPaseDeBatalla& hud);

// The entry buttons of the main menu, named "BotonPase" and "BotonMisiones", at `caja` in `padre`.
engine::Button& CrearBotonPase(engine::GameObject& padre, const engine::UIBox& caja,
                               const std::string& carpetaAssets);
engine::Button& CrearBotonMisiones(engine::GameObject& padre, const engine::UIBox& caja,
                                   const std::string& carpetaAssets);

// What a screen needs from its menu scene. The assets outlive the scene; the scene objects are
// optional: the entry button gets the badge and opens the screen, the main menu hides while the
// screen is open, the play button pulses (pass screen only).
struct ConfigPantallaProgresion {
    std::string carpetaAssets{};
    const ContenedorDatos* contenedorDatos = nullptr;
    engine::Button* botonEntrada = nullptr;
    engine::GameObject* menuPrincipal = nullptr;
    engine::RectTransform* botonPlay = nullptr;
    // The game's look: "" for game 1's blue frames, "_desierto" for game 2's terracotta ones (the
    // panel, reward-box and mission-card sprites end so).
    std::string estilo{};
    // Canvas units the screen's panel keeps free at the top (the wallet bar stays in view above it).
    float margenArriba = 0.f;
};

// The pass screen of `pase` under `padre`; returns its component (on the holder "PaseDeBatalla", the
// screen is its child "MenuPaseDeBatalla").
PaseDeBatalla& ConstruirPaseDeBatalla(engine::GameObject& padre, PaseDeBatallaSo& pase,
                                      const ConfigPantallaProgresion& config);
// The missions screen of `misiones` under `padre`; returns its component (on the holder "Misiones",
// the screen is its child "MenuMisiones").
Misiones& ConstruirMisiones(engine::GameObject& padre, MisionesSo& misiones,
                            const ConfigPantallaProgresion& config);

}  // namespace Juego1
