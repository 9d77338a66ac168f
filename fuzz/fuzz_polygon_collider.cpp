// Hostile outlines for polygon and edge colliders (their points come from content files): the
// decomposition must stay within the solver's limits and stepping such shapes must not fail.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first 12 bytes place and scale the objects, the rest are the outline's points.
    float placement[3] = {0.f, 0.f, 1.f};
    const std::size_t head = size < sizeof placement ? size : sizeof placement;
    std::memcpy(placement, data, head);
    data += head;
    size -= head;
    std::vector<engine::Vec2> points(size / sizeof(engine::Vec2));
    if (!points.empty()) std::memcpy(points.data(), data, points.size() * sizeof(engine::Vec2));

    for (const engine::ConvexPiece& piece : engine::DecomposePolygon(points))
        if (piece.count < 3 || piece.count > 8) std::abort();

    engine::World& world = engine::World::Get();
    world.Clear();
    engine::GameObject& o = world.CreateObject("o");
    o.transform().SetPosition({placement[0], placement[1]});
    o.transform().SetLocalScale({placement[2], placement[2], 1.f});
    o.AddComponent<engine::Rigidbody>();
    o.AddComponent<engine::PolygonCollider>().SetPoints(points);
    engine::GameObject& ground = world.CreateObject("ground");
    ground.AddComponent<engine::EdgeCollider>().SetPoints(points);
    for (int i = 0; i < 3; ++i) engine::Physics::Simulate(0.02f);
    o.transform().SetPosition({placement[1], placement[0]});  // a teleport to anything
    engine::Physics::Simulate(0.02f);
    engine::Physics::OverlapPoint({0.f, 0.f});
    world.Clear();
    return 0;
}
