#pragma once
// A path a block or a tank of a level moves along: from where it is placed through each point in turn,
// then back the same way, again and again, at a constant speed. Its body is kinematic: it is not
// pushed, it pushes.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class KinematicPath;
class Rigidbody;
}  // namespace engine

namespace Juego1 {

struct CaminoCinematico {
    std::vector<engine::Vec2> puntos;  // local positions after the object's own; empty: no path
    float velocidad = 1;               // metres per second

    bool Activo() const { return !puntos.empty(); }
    bool operator==(const CaminoCinematico&) const = default;
};

// Sets a placed object on its path (its body becomes kinematic), or takes it off any path when the record
// has none. Call after the object is placed and its body type set; `mover` may be null (no path ever).
void PonerEnCamino(engine::KinematicPath* mover, engine::Rigidbody& rb, const CaminoCinematico& camino);

}  // namespace Juego1
