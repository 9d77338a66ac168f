/*
 * Remembers where a Transform was last synced, so that moves made elsewhere can be told apart.
 * Moved compares exactly, so code that places the object itself must store the result, as Write
 * does, or its own change reads as a move.
 */
#include "engine/physics/BodyPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BodyPlacement::Sanitize(Vec2& position, float& rotation) {
    // Clamping cannot repair a NaN, so it is refused first. An x of 250000 becomes 100000;
    // rotation is not limited.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(rotation)) return false;
    position = {Clamp(position.x, -kMaxCoordinate, kMaxCoordinate),
                Clamp(position.y, -kMaxCoordinate, kMaxCoordinate)};
    return true;
}

bool BodyPlacement::Moved(const Transform& t, Vec2& worldPosition, float& worldRotation) const {
    if (!t.Parent()) {
        const Vec3 p = t.LocalPosition();
        const float r = t.LocalRotationZ();
        // Gaining or losing a parent counts as a move even when the numbers match.
        if (parent == nullptr && p.x == position.x && p.y == position.y && r == rotation) return false;
        worldPosition = p.xy();
        worldRotation = r;
        return true;
    }
    worldPosition = t.Position().xy();
    worldRotation = t.RotationZ();
    return t.Parent() != parent || worldPosition != position || worldRotation != rotation;
}

void BodyPlacement::Store(const Transform& t) {
    parent = t.Parent();
    if (!parent) {
        position = t.LocalPosition().xy();
        rotation = t.LocalRotationZ();
    } else {
        position = t.Position().xy();
        rotation = t.RotationZ();
    }
}

void BodyPlacement::Write(Transform& t, Vec2 worldPosition, float worldRotation) {
    const Vec3 local = t.LocalPosition();
    if (const Transform* p = t.Parent()) {
        const Vec2 l = p->WorldMatrix().Inverse().Apply(worldPosition);
        t.SetLocalPosition({l.x, l.y, local.z});
        t.SetRotationZ(worldRotation);
    } else {
        t.SetLocalPosition({worldPosition.x, worldPosition.y, local.z});
        t.SetLocalRotationZ(worldRotation);
    }
    // Reads the values back, since conversion through the parent may round them and Moved would
    // see a difference.
    Store(t);
}

}  // namespace engine
