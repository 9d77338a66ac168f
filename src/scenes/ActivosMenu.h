#pragma once
// The menu scene's data assets, kept for the whole run (page indices and the chosen map survive a trip
// into a level); each build of the menu scene points them at the current game and its templates.

#include <array>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "menus/MenuUIMapasNivelesSO.h"
#include "world/ShadersMaterials.h"

namespace engine {
class Sprite;
}

namespace escenas {

struct RecursosJuego;

struct ActivosMenu {
    static constexpr float kPeriodoFondo = 90;  // seconds for the clouds to drift one layer's width
    static constexpr const char* kPropiedadFondo = "_Desplazamiento";

    std::array<Juego1::MenuUIMapasSO, 2> mapas;
    std::array<Juego1::MenuUINivelesSO, 2> niveles;
    Juego1::MenuUIMapasNivelesSO selector;
    engine::Material materialFondo{"FondoMenu"};
    Juego1::ShadersMaterials fondo;

    // Wires the per-game records from the content once.
    void Iniciar(RecursosJuego& r);
    // Game `juego`'s assets take this build's templates and level-button faces.
    void Preparar(int juego, engine::Template botonMapa, engine::Template botonNivel,
                  engine::Template contenedorMapas, engine::Template contenedorNiveles,
                  const engine::Sprite* caraAbierta, const engine::Sprite* caraBloqueada);
};

}  // namespace escenas
