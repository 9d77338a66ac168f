#pragma once
// Placement of a physics body as last synced with its object's Transform. Transform has no change
// flag, so the world compares against this to tell the game's moves (teleports) from its own
// write-back. For a root object the local values are kept (cheap to compare), for a child the world
// values.

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct BodyPlacement {
    // The solver loses its footing far from the origin (and Box2D as built here asserts): bodies are
    // kept within this distance on each axis.
    static constexpr float kMaxCoordinate = 1e5f;
    // False for a placement that cannot be used (not finite); otherwise clamps it into range.
    static bool Sanitize(Vec2& position, float& rotation);

    const Transform* parent = nullptr;
    Vec2 position{};
    float rotation = 0.f;  // degrees

    // True when the Transform was moved since the last Store/Write; then worldPosition and
    // worldRotation hold its world placement.
    bool Moved(const Transform& t, Vec2& worldPosition, float& worldRotation) const;
    void Store(const Transform& t);
    // Moves the Transform to the body's world placement (z and scale untouched) and stores it.
    void Write(Transform& t, Vec2 worldPosition, float worldRotation);
};

}  // namespace engine
