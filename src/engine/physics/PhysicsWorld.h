#pragma once
// Engine-internal: the Box2D world behind Physics, Rigidbody and the colliders, with the contact
// bookkeeping that turns solver callbacks into after-step events. Only engine sources include this
// (it includes Box2D); game code uses Physics.h and the component headers.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Joint;
class KinematicPath;
class PointEffector;
class Rigidbody;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

class PhysicsWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  public:
    // Lives for the whole process (never destroyed), so components destroyed during static
    // destruction can still leave it.
    static PhysicsWorld& Get();

    b2World& World() { return world_; }
    // A fixture-less static body at the origin: what joints hold against when connected to nothing.
    b2Body* Ground() const { return ground_; }

    // Body user data: a Rigidbody, or a static collider's body tagged kStaticTag; kAwakeTag marks a body
    // that was awake when the step began (it moved even if the step put it to sleep); kSyncTag marks a
    // Rigidbody whose object changed since the last sync (its Transform's change mark), or one that
    // follows more than its own Transform and is compared every step.
    static constexpr std::uintptr_t kStaticTag = 1u, kAwakeTag = 2u, kSyncTag = 4u,
                                    kTags = kStaticTag | kAwakeTag | kSyncTag;
    static std::uintptr_t TagStatic(Collider* c) { return reinterpret_cast<std::uintptr_t>(c) | kStaticTag; }
    static Collider* ColliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider*>(f->GetUserData().pointer);
    }

    bool LayersCollide(int a, int b) const { return ((collides_[static_cast<size_t>(a)] >> b) & 1u) != 0; }
    void SetLayersCollide(int a, int b, bool collide);

    void Install();
    void Reset();
    int AwakeBodies() const;
    int ActiveEffectors() const { return static_cast<int>(effectors_.size()); }
    SimulationMode Mode() const { return mode_; }
    void SetMode(SimulationMode mode) { mode_ = mode; }
    void Simulate(float dt);
    // Bodies follow moved Transforms, colliders their layers and scales (before a step or a query).
    void SyncFromScene();

    // A collider leaves the world: forget its pairs so that a later touch starts afresh.
    void DropCollider(const Collider* c);
    // Joints are (re)built at the start of the next step, once the game has placed both bodies.
    void RequestJoint(Joint* j);
    void CancelJoint(Joint* j);
    // Kinematic bodies in the world; with none, the kinematic overlap scan is skipped.
    void CountKinematic(int delta) { kinematicBodies_ += delta; }
    void AddEffector(PointEffector* e);
    void RemoveEffector(PointEffector* e);
    // Kinematic paths are driven before each step, in the order they were enabled.
    void AddPath(KinematicPath* p);
    void RemovePath(KinematicPath* p);
    // Wakes the dynamic bodies whose fixtures overlap the box (after a static shape appeared or moved).
    void WakeBodiesIn(const b2AABB& box);

  private:
    PhysicsWorld();
    // The Box2D world with its listeners and the ground body, as at construction.
    void BuildWorld();

    // What the step's bookkeeping holds without touching the heap; past it, storage doubles.
    static constexpr std::size_t kReservedPairs = 4096, kReservedEvents = 1024, kReservedKinematicPairs = 256,
                                 kReservedBodies = 1024, kReservedJoints = 64;

    struct PendingEvent {
        ObjectRef<Collider> a, b;
        bool trigger = false;
        Vec2 relativeVelocity;  // of b relative to a
        Vec2 normal;            // from a towards b
        int contactCount = 0;
        std::array<Vec2, 2> contacts{};
    };

    // b2ContactListener / b2ContactFilter / b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Counts one more touch of the pair; true when that starts the pair (an event is due).
    bool Touch(const Collider* a, const Collider* b, bool trigger);
    void Untouch(const Collider* a, const Collider* b);
    void BuildPendingJoints();
    void ApplyEffectors(float dt);
    void DrivePaths(float dt);
    // An awake kinematic body on a path that can reach no dynamic body: it moves, but pushes nothing.
    bool PathIdle(const KinematicPath& path) const;
    void WriteBack();
    void ScanKinematicOverlaps();
    void SweepEndedPairs();
    void Deliver();
    void DeliverTo(const ObjectRef<Collider>& own, const ObjectRef<Collider>& other, const PendingEvent& e,
                   bool sideA);

    b2World world_;
    b2Body* ground_ = nullptr;
    std::array<std::uint32_t, Physics::kLayerCount> collides_{};
    SimulationMode mode_ = SimulationMode::Automatic;
    int hookId_ = 0;
    int kinematicBodies_ = 0;
    bool stepping_ = false;
    bool delivering_ = false;

    // Members, reserved at construction and cleared (never shrunk): a steady step allocates nothing.
    PairTable pairs_{kReservedPairs};
    std::vector<PairKey> ended_;  // pairs whose count reached 0; erased after the next step if still 0
    std::vector<PairKey> kinematicPairs_, scan_;  // our own overlaps: last step's and this step's, sorted
    std::vector<PendingEvent> pending_, deliveringEvents_;
    // Checked handles: an entry whose component is gone is skipped.
    std::vector<ComponentHandle> effectors_;
    std::vector<ComponentHandle> paths_;
    std::vector<ComponentHandle> pendingJoints_, buildingJoints_;
    std::vector<std::pair<int, Rigidbody*>> nested_;  // write-back of bodies on child objects, by depth
};

}  // namespace engine
