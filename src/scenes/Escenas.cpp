/*
 * Ties each scene index to a name and a builder, so that the world can construct a scene when it
 * is loaded.
 */
#include "scenes/Escenas.h"

#include "engine/core/World.h"
#include "scenes/EscenaEditor.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaMenu.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/RecursosJuego.h"

namespace escenas {

// Nothing is built here: each lambda keeps a reference to `recursos` and uses it whenever its
// scene loads.
void RegistrarEscenas(RecursosJuego& recursos) {
    // The names are what the run report lists.
    engine::World::Get().RegisterScene(kSeleccion, "seleccion",
                                       [&recursos] { ConstruirEscenaSeleccion(recursos); });
    engine::World::Get().RegisterScene(kMenu, "menu", [&recursos] { ConstruirEscenaMenu(recursos); });
    engine::World::Get().RegisterScene(kJuego, "juego", [&recursos] { ConstruirEscenaJuego(recursos); });
    engine::World::Get().RegisterScene(kEditor, "editor", [&recursos] { ConstruirEscenaEditor(recursos); });
}

}  // namespace escenas
