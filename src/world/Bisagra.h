#pragma once
// A hinge of a level block: the block turns freely about one point, pinned there to the world or to
// another block of the level (a pendulum, a swing, a gate). Optional limits keep its turn, counted from
// the placed rotation, within a range.

#include "engine/core/Math.h"

namespace Juego1 {

struct Bisagra {
    bool activa = false;
    engine::Vec2 ancla;       // local position of the pin
    int bloque = -1;          // index of the block of the same level it hangs on; < 0: the world
    bool conLimites = false;  // whether `limites` holds
    engine::Vec2 limites;     // lowest and highest turn, degrees (counter-clockwise positive)
    bool operator==(const Bisagra&) const = default;
};

}  // namespace Juego1
