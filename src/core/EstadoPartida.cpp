#include "core/EstadoPartida.h"

namespace Juego1 {

namespace {

EstadoPartida* actual = nullptr;

}  // namespace

EstadoPartida::EstadoPartida() : _anterior(actual) {
    actual = this;
}

EstadoPartida::~EstadoPartida() {
    if (actual == this) actual = _anterior;
}

EstadoPartida& EstadoPartida::Actual() {
    if (actual) return *actual;
    // Nobody owns one (a tool, a test without run resources): the process keeps its own.
    static EstadoPartida proceso;
    return proceso;
}

void EstadoPartida::Reset() {
    static_cast<ValoresPartida&>(*this) = ValoresPartida{};
}

}  // namespace Juego1
