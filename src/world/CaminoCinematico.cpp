/*
 * Turns a level record's list of points into the route of a kinematic mover, or switches the mover
 * off when the record has none.
 */
#include "world/CaminoCinematico.h"

#include "engine/core/GameObject.h"
#include "engine/physics/KinematicPath.h"
#include "engine/physics/Rigidbody.h"

namespace Juego1 {

void PonerEnCamino(engine::KinematicPath* mover, engine::Rigidbody& rb, const CaminoCinematico& camino) {
    if (!mover) return;
    if (!camino.Activo()) {
        mover->SetEnabled(false);
        return;
    }
    // The points are local like the object's own position: under its parent, if any.
    const engine::Transform& t = rb.transform();
    const engine::Transform* padre = t.Parent();
    // The object's current position is the first point, so one point in the record already gives a
    // two-point path.
    std::vector<engine::Vec2> puntos{t.Position().xy()};
    for (engine::Vec2 p : camino.puntos)
        puntos.push_back(padre ? padre->TransformPoint({p.x, p.y, 0}).xy() : p);
    rb.SetBodyType(engine::BodyType::Kinematic);
    mover->SetPath(std::move(puntos), camino.velocidad);
    mover->SetEnabled(true);
}

}  // namespace Juego1
