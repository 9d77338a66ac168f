/*
 * Answers both questions from EstadoPartida::Actual() at each call, so a change shows immediately.
 */
#include "core/EstadoJuegos.h"

#include "core/EstadoPartida.h"

namespace Juego1 {

bool EstadoJuegos::ModoEnJuego() {
    return EstadoPartida::Actual().EstadoJuego == Estado::EnJuego;
}

bool EstadoJuegos::ModoEnPausa() {
    return EstadoPartida::Actual().EstadoJuego == Estado::EnPausa;
}

}  // namespace Juego1
