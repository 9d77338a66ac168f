/*
 * Keeps the current game in one static, Juego1 until set, and returns its enum value as an index.
 */
#include "core/TipoDeJuego.h"

namespace Juego1 {

TipoDeJuegoEnum TipoDeJuego::_tipoDeJuego = TipoDeJuegoEnum::Juego1;

void TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum tipo) {
    _tipoDeJuego = tipo;
}

int TipoDeJuego::TipoDeJuegoIndex() {
    return static_cast<int>(_tipoDeJuego);
}

}  // namespace Juego1
