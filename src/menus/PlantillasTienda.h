#pragma once
// Builders of the powers shop panel, for both scenes that show it. The panel's buttons are named after
// their handlers, with the index where they repeat: "BotonSeleccionPoder0".."BotonSeleccionPoder2" (the
// power cards), "BotonComprarProducto0".."BotonComprarProducto3" (the packs) and
// "BotonSalirTiendaPoderes" (leave), because scripted input presses buttons by object name.

#include <string>

#include "engine/core/Template.h"

namespace Juego1 {

class MenuUIPoderesJuegosSO;

// The shop panel, stretched over its parent (a UI element under a canvas), its UIPoderes wired to `so`.
// `estilo`: "" for game 1's frames, "_desierto" for game 2's (the panel sprite's suffix).
engine::Template PlantillaTiendaPoderes(const std::string& carpetaAssets, MenuUIPoderesJuegosSO* so,
                                        const std::string& estilo);
// The menu scene's container of the shop: an empty element stretched over its parent.
engine::Template PlantillaContenedorTienda();
// Points `so` at the two templates and the shipped icons and pack backgrounds of the three powers.
void ConfigurarTiendaPoderes(MenuUIPoderesJuegosSO& so, const std::string& carpetaAssets,
                             const std::string& estilo);

}  // namespace Juego1
