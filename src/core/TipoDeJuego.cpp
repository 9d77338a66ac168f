/*
 * Reads and writes the selection through EstadoPartida::Actual(), so it belongs to whichever state
 * is current.
 */
#include "core/TipoDeJuego.h"

#include "core/EstadoPartida.h"

namespace Juego1 {

void TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum tipo) {
    EstadoPartida::Actual().tipoDeJuego = tipo;
}

int TipoDeJuego::TipoDeJuegoIndex() {
    return static_cast<int>(EstadoPartida::Actual().tipoDeJuego);
}

}  // namespace Juego1
