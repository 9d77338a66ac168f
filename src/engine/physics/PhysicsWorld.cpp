#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <box2d/b2_timer.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/KinematicPath.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"

// Box2D times every phase of a step for its profile (b2World::GetProfile), two dozen clock reads a step
// that were a tenth of a headless frame; nothing here reads the profile, and the packaged library is
// built with the timers on. These definitions take the place of the library's (it calls them through
// its PLT), so the profile reads zero and a step reads no clock.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.f;
}

namespace engine {
namespace {

Rigidbody* RigidbodyOf(b2Body* b) {
    const std::uintptr_t p = b->GetUserData().pointer;
    return (p & PhysicsWorld::kStaticTag) ? nullptr : reinterpret_cast<Rigidbody*>(p & ~PhysicsWorld::kTags);
}
Collider* StaticColliderOf(b2Body* b) {
    const std::uintptr_t p = b->GetUserData().pointer;
    return (p & PhysicsWorld::kStaticTag) ? reinterpret_cast<Collider*>(p & ~PhysicsWorld::kTags) : nullptr;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld;  // never destroyed, see the header
    return *world;
}

PhysicsWorld::PhysicsWorld() : world_(ToB2(Physics::kDefaultGravity)) {
    BuildWorld();
    collides_.fill(0xffffffffu);
    ended_.reserve(kReservedEvents);
    kinematicPairs_.reserve(kReservedKinematicPairs);
    scan_.reserve(kReservedKinematicPairs);
    pending_.reserve(kReservedEvents);
    deliveringEvents_.reserve(kReservedEvents);
    pendingJoints_.reserve(kReservedJoints);
    buildingJoints_.reserve(kReservedJoints);
    nested_.reserve(kReservedBodies);
}

void PhysicsWorld::BuildWorld() {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_.CreateBody(&def);
}

int PhysicsWorld::AwakeBodies() const {
    int awake = 0;
    // A kinematic body without a fixture (a collider switched off) touches nothing, however it moves.
    for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake() &&
            (b->GetType() == b2_dynamicBody || b->GetFixtureList()))
            ++awake;
    const engine::World& world = engine::World::Get();
    for (ComponentHandle h : paths_)
        if (const Component* p = world.Resolve(h); p && PathIdle(*static_cast<const KinematicPath*>(p)))
            --awake;
    return awake;
}

bool PhysicsWorld::PathIdle(const KinematicPath& path) const {
    b2Body* body = path.DrivenBody();
    if (!body || !body->IsAwake() || !body->GetFixtureList() || path.Points().empty()) return false;
    // Where its colliders reach at any point of the path: it does not turn, and between two points it
    // stays within the boxes at both.
    b2AABB here;
    bool first = true;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (first)
            here = f->GetAABB(0);
        else
            here.Combine(f->GetAABB(0));
        first = false;
    }
    b2AABB sweep = here;
    for (Vec2 p : path.Points()) {
        const b2Vec2 shift = ToB2(p) - body->GetPosition();
        b2AABB at;
        at.lowerBound = here.lowerBound + shift;
        at.upperBound = here.upperBound + shift;
        sweep.Combine(at);
    }
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    sweep.lowerBound -= margin;
    sweep.upperBound += margin;
    struct Finder : b2QueryCallback {
        b2AABB box;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_dynamicBody || !b2TestOverlap(f->GetAABB(0), box)) return true;
            found = true;
            return false;
        }
    } finder;
    finder.box = sweep;
    // QueryAABB does not change the world; Box2D only lacks a const overload.
    const_cast<b2World&>(world_).QueryAABB(&finder, sweep);
    return !finder.found;
}

void PhysicsWorld::Install() {
    Loop& loop = Loop::Get();
    if (hookId_) loop.RemoveHook(hookId_);
    hookId_ = loop.AddHook(Stage::FixedStep, [this] {
        if (mode_ == SimulationMode::Automatic) Simulate(Time::kFixedDeltaTime);
    });
}

void PhysicsWorld::Reset() {
    // Only the ground is left: a new world, whose broad phase and block allocator start as a new
    // process's do (the old one's free lists would hand out proxy ids in another order, and the order of
    // new contacts, hence the solver's results, follows those ids).
    if (world_.GetBodyCount() == 1 && world_.GetJointCount() == 0) {
        world_.~b2World();
        new (&world_) b2World(ToB2(Physics::kDefaultGravity));
        BuildWorld();
    }
    world_.SetGravity(ToB2(Physics::kDefaultGravity));
    mode_ = SimulationMode::Automatic;
    collides_.fill(0xffffffffu);
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    pairs_.Clear();
    ended_.clear();
    kinematicPairs_.clear();
    pending_.clear();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    const auto bitA = 1u << a, bitB = 1u << b;
    auto& rowA = collides_[static_cast<size_t>(a)];
    auto& rowB = collides_[static_cast<size_t>(b)];
    if (((rowA & bitB) != 0) == collide) return;
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
    // Existing contacts of those layers are re-checked at the next step.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const int layer = ColliderOf(f)->CachedLayer();
            if (layer == a || layer == b) f->Refilter();
        }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersCollide(ColliderOf(a)->CachedLayer(), ColliderOf(b)->CachedLayer());
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) owner->ForgetJoint();
}

bool PhysicsWorld::Touch(const Collider* a, const Collider* b, bool trigger) {
    bool inserted = false;
    PairState& pair = pairs_.FindOrAdd(PairKey::Of(a, b), inserted);
    // A pair that was still counted (its touch moved between pieces of a collider, or the collider was
    // rebuilt) goes on without a new start; one that turned into a trigger pair starts again.
    const bool starts = inserted || pair.trigger != trigger;
    pair.trigger = trigger;
    ++pair.touching;
    return starts;
}

void PhysicsWorld::Untouch(const Collider* a, const Collider* b) {
    const PairKey key = PairKey::Of(a, b);
    PairState* pair = pairs_.Find(key);
    if (!pair || pair->touching <= 0) return;
    if (--pair->touching == 0) ended_.push_back(key);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    if (!Touch(a, b, trigger)) return;
    PendingEvent e;
    e.a = ObjectRef<Collider>::Of(*a);
    e.b = ObjectRef<Collider>::Of(*b);
    e.trigger = trigger;
    if (!trigger) {
        // Called before the solver runs on this contact: the velocities are the approach velocities.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = std::clamp(contact->GetManifold()->pointCount, 0, 2);
        e.contactCount = n;
        e.normal = FromB2(wm.normal);
        Vec2 at = FromB2(0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter()));
        if (n > 0) {
            at = {};
            for (int i = 0; i < n; ++i) {
                e.contacts[static_cast<size_t>(i)] = FromB2(wm.points[i]);
                at += e.contacts[static_cast<size_t>(i)];
            }
            at = at / static_cast<float>(n);
        }
        e.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(at)) -
                                    fa->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(at)));
    }
    pending_.push_back(std::move(e));
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    // May run while a collider is being torn down: use the colliders as keys only.
    Untouch(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void PhysicsWorld::DropCollider(const Collider* c) {
    pairs_.EraseWith(c);
    std::erase_if(kinematicPairs_, [c](const PairKey& k) { return k.a == c || k.b == c; });
}

void PhysicsWorld::RequestJoint(Joint* j) {
    const ComponentHandle h = j->Handle();
    if (std::find(pendingJoints_.begin(), pendingJoints_.end(), h) == pendingJoints_.end())
        pendingJoints_.push_back(h);
}

void PhysicsWorld::CancelJoint(Joint* j) {
    std::erase(pendingJoints_, j->Handle());
}

void PhysicsWorld::BuildPendingJoints() {
    if (pendingJoints_.empty()) return;
    // From a second buffer: a build may request joints again.
    buildingJoints_.swap(pendingJoints_);
    const engine::World& world = engine::World::Get();
    for (ComponentHandle h : buildingJoints_)
        if (Component* j = world.Resolve(h)) static_cast<Joint*>(j)->Build();  // gone: skipped
    buildingJoints_.clear();
}

void PhysicsWorld::AddEffector(PointEffector* e) {
    effectors_.push_back(e->Handle());
}

void PhysicsWorld::RemoveEffector(PointEffector* e) {
    std::erase(effectors_, e->Handle());
}

void PhysicsWorld::AddPath(KinematicPath* p) {
    paths_.push_back(p->Handle());
}

void PhysicsWorld::RemovePath(KinematicPath* p) {
    std::erase(paths_, p->Handle());
}

void PhysicsWorld::DrivePaths(float dt) {
    const engine::World& world = engine::World::Get();
    for (ComponentHandle h : paths_)
        if (Component* p = world.Resolve(h)) static_cast<KinematicPath*>(p)->Drive(dt);
}

void PhysicsWorld::WakeBodiesIn(const b2AABB& box) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    world_.QueryAABB(&waker, box);
}

void PhysicsWorld::SyncFromScene() {
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        std::uintptr_t& tag = b->GetUserData().pointer;
        tag = b->IsAwake() ? tag | kAwakeTag : tag & ~kAwakeTag;
        if (Rigidbody* rb = RigidbodyOf(b)) {
            if (!(tag & kSyncTag)) continue;  // nothing moved its object since the last sync or write
            if (rb->SyncFromTransform()) tag &= ~kSyncTag;
        } else if (Collider* c = StaticColliderOf(b)) {
            if (!(tag & kSyncTag)) continue;
            if (c->SyncStatic()) tag &= ~kSyncTag;
        }
    }
}

void PhysicsWorld::ApplyEffectors(float dt) {
    const engine::World& world = engine::World::Get();
    for (ComponentHandle h : effectors_)
        if (Component* e = world.Resolve(h)) static_cast<PointEffector*>(e)->Apply(dt);
}

void PhysicsWorld::WriteBack() {
    // Parents before children: a body below another body's object must land where its own body is,
    // not be carried along by its parent's write-back (that would read as a teleport next step).
    nested_.clear();
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        if (!b->IsAwake() && !(b->GetUserData().pointer & kAwakeTag)) continue;  // did not move
        Rigidbody* rb = RigidbodyOf(b);
        if (!rb) continue;
        if (const Transform* parent = rb->gameObject().transform().Parent()) {
            int depth = 1;
            for (; parent->Parent(); parent = parent->Parent()) ++depth;
            nested_.emplace_back(depth, rb);
        } else {
            // Our own write is no change by the game: the body's sync state stays as it was.
            std::uintptr_t& tag = b->GetUserData().pointer;
            const std::uintptr_t sync = tag & kSyncTag;
            rb->WriteBackTransform();
            tag = (tag & ~kSyncTag) | sync;
        }
    }
    if (nested_.empty()) return;
    // Bodies of equal depth are never each other's ancestors, so their order does not matter; a plain
    // sort also needs no buffer (stable_sort takes one from the heap every step).
    std::sort(nested_.begin(), nested_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, rb] : nested_) rb->WriteBackTransform();
}

void PhysicsWorld::ScanKinematicOverlaps() {
    // The solver never pairs a kinematic body with a static or kinematic one, yet a kinematic trigger
    // (or a kinematic collider entering a static trigger) must still report entry.
    struct Finder : b2QueryCallback {
        PhysicsWorld* self;
        b2Body* body;
        b2Fixture* fixture;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ob = other->GetBody();
            if (ob == body || ob->GetType() == b2_dynamicBody) return true;
            if (ob->GetType() == b2_kinematicBody && ob < body) return true;  // found from that side
            if (!fixture->IsSensor() && !other->IsSensor()) return true;
            const Collider* a = ColliderOf(fixture);
            const Collider* b = ColliderOf(other);
            if (!self->LayersCollide(a->CachedLayer(), b->CachedLayer())) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                               ob->GetTransform()))
                return true;
            self->scan_.push_back(PairKey::Of(a, b));
            return true;
        }
    } finder;
    if (kinematicBodies_ == 0 && kinematicPairs_.empty()) return;
    finder.self = this;
    scan_.clear();
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
        finder.body = b;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            finder.fixture = f;
            world_.QueryAABB(&finder, f->GetAABB(0));
        }
    }
    if (scan_.empty() && kinematicPairs_.empty()) return;
    // New pairs in the order found (deterministic), each once.
    for (size_t i = 0; i < scan_.size(); ++i) {
        const PairKey k = scan_[i];
        if (std::binary_search(kinematicPairs_.begin(), kinematicPairs_.end(), k)) continue;
        if (std::find(scan_.begin(), scan_.begin() + static_cast<std::ptrdiff_t>(i), k) !=
            scan_.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        if (Touch(k.a, k.b, true)) {
            auto* a = const_cast<Collider*>(k.a);
            auto* b = const_cast<Collider*>(k.b);
            PendingEvent& e = pending_.emplace_back();
            e.a = ObjectRef<Collider>::Of(*a);
            e.b = ObjectRef<Collider>::Of(*b);
            e.trigger = true;
        }
    }
    std::sort(scan_.begin(), scan_.end());
    scan_.erase(std::unique(scan_.begin(), scan_.end()), scan_.end());
    for (const PairKey& k : kinematicPairs_)
        if (!std::binary_search(scan_.begin(), scan_.end(), k)) Untouch(k.a, k.b);
    kinematicPairs_.swap(scan_);
}

void PhysicsWorld::SweepEndedPairs() {
    for (const PairKey& k : ended_) {
        if (const PairState* pair = pairs_.Find(k); pair && pair->touching == 0) pairs_.Erase(k);
    }
    ended_.clear();
}

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0.f) || !std::isfinite(dt) || stepping_ || delivering_) return;
    stepping_ = true;
    SyncFromScene();
    BuildPendingJoints();
    ApplyEffectors(dt);
    DrivePaths(dt);
    world_.Step(dt, Physics::kVelocityIterations, Physics::kPositionIterations);
    WriteBack();
    ScanKinematicOverlaps();
    SweepEndedPairs();
    stepping_ = false;
    Deliver();
}

void PhysicsWorld::DeliverTo(const ObjectRef<Collider>& ownRef, const ObjectRef<Collider>& otherRef,
                             const PendingEvent& e, bool sideA) {
    Collider* own = ownRef.Get();
    Collider* other = otherRef.Get();
    if (!own || !other || !own->gameObject().ActiveInHierarchy()) return;
    Collision col;
    if (!e.trigger) {
        col.collider = other;
        col.gameObject = &other->gameObject();
        col.rigidbody = other->AttachedRigidbody();
        col.ownCollider = own;
        col.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
        col.normal = sideA ? -e.normal : e.normal;
        col.contactCount = e.contactCount;
        col.contacts = e.contacts;
    }
    // The collider's object, and the body's object when the collider sits on a child of it.
    GameObject* targets[2] = {&own->gameObject(), nullptr};
    if (Rigidbody* rb = own->AttachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        const ObjectRef<GameObject> alive = ObjectRef<GameObject>::Of(*target);
        // By index, re-checking life: a handler may add components or destroy either object.
        for (size_t i = 0; alive && otherRef && i < target->Components().size(); ++i) {
            Component* c = target->Components()[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            if (e.trigger)
                c->OnTriggerEnter(*other);
            else
                c->OnCollisionStart(col);
        }
        if (!ownRef) return;
    }
}

void PhysicsWorld::Deliver() {
    if (pending_.empty()) return;
    delivering_ = true;
    deliveringEvents_.swap(pending_);
    for (const PendingEvent& e : deliveringEvents_) {
        DeliverTo(e.a, e.b, e, true);
        DeliverTo(e.b, e.a, e, false);
    }
    deliveringEvents_.clear();
    delivering_ = false;
}

}  // namespace engine
