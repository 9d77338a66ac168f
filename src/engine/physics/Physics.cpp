/*
 * Gives the game static calls that pass on to the single PhysicsWorld, checking layers and gravity
 * on the way. Point queries do their own work: OverlapPointAll brings the bodies up to date with
 * their Transforms, collects candidates through Box2D's broad phase, tests them against the point
 * and sorts the hits, and OverlapPoint takes the first of them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// PhysicsWorld shifts 1u by the layer and uses it as a row index, so a value outside 0..31 must
// not get through.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics::kLayerCount;
}

}  // namespace

void Physics::Install() {
    PhysicsWorld::Get().Install();
}

void Physics::Reset() {
    PhysicsWorld::Get().Reset();
}

int Physics::AwakeBodies() {
    return PhysicsWorld::Get().AwakeBodies();
}

int Physics::ActiveEffectors() {
    return PhysicsWorld::Get().ActiveEffectors();
}

Vec2 Physics::Gravity() {
    return FromB2(PhysicsWorld::Get().World().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    // A NaN or infinite gravity would spread into the velocity of the dynamic bodies it acts on.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return;
    PhysicsWorld::Get().World().SetGravity(ToB2(gravity));
}

SimulationMode Physics::Mode() {
    return PhysicsWorld::Get().Mode();
}

void Physics::SetSimulationMode(SimulationMode mode) {
    PhysicsWorld::Get().SetMode(mode);
}

void Physics::Simulate(float dt) {
    PhysicsWorld::Get().Simulate(dt);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer reads as not ignored.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

int Physics::OverlapPointAll(Vec2 point, std::vector<Collider*>& results, std::uint32_t layerMask) {
    results.clear();
    PhysicsWorld& pw = PhysicsWorld::Get();
    pw.SyncFromScene();  // the game may have moved things since the last step
    struct Finder : b2QueryCallback {
        Vec2 point;
        std::uint32_t mask;
        std::vector<Collider*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = PhysicsWorld::ColliderOf(f);
            if (!(mask & (1u << c->CachedLayer()))) return true;
            // A collider with several fixtures can be reported more than once.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            // The query compares boxes only; the collider's own test decides.
            if (c->OverlapPoint(point)) out->push_back(c);
            return true;
        }
    } finder;
    finder.point = point;
    finder.mask = layerMask;
    finder.out = &results;
    constexpr float kReach = 0.001f;
    b2AABB box;
    box.lowerBound = {point.x - kReach, point.y - kReach};
    box.upperBound = {point.x + kReach, point.y + kReach};
    pw.World().QueryAABB(&finder, box);
    // Serials are unique, so this is a total order: no stable sort (and no buffer allocated) needed.
    std::sort(results.begin(), results.end(), [](Collider* a, Collider* b) {
        const float za = a->transform().Position().z, zb = b->transform().Position().z;
        // At equal z, serials 4 and 9 give 9 first.
        return za != zb ? za < zb : a->Serial() > b->Serial();
    });
    return static_cast<int>(results.size());
}

namespace {
// OverlapPoint's, sized at start: a press on the world allocates nothing.
std::vector<Collider*> gEncontrados = [] {
    std::vector<Collider*> v;
    v.reserve(16);
    return v;
}();
}  // namespace

Collider* Physics::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    // The shared vector is cleared and refilled by each call but keeps its capacity, so up to 16
    // hits need no allocation.
    return OverlapPointAll(point, gEncontrados, layerMask) > 0 ? gEncontrados.front() : nullptr;
}

}  // namespace engine
