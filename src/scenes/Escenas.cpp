#include "scenes/Escenas.h"

#include "engine/core/World.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/RecursosJuego.h"

namespace escenas {

void RegistrarEscenas(RecursosJuego& recursos) {
    engine::World::Get().RegisterScene(kSeleccion, "Seleccion",
                                       [&recursos] { ConstruirEscenaSeleccion(recursos); });
    engine::World::Get().RegisterScene(kJuego, "Juego", [&recursos] { ConstruirEscenaJuego(recursos); });
}

}  // namespace escenas
