/*
 * Owns one b2Body and keeps it in line with the component's settings and the object's Transform.
 * The settings live in fields that outlast the body: CreateBody copies them in, and the setters
 * pass changes on to an existing body or, in several cases, create it through Body(). The const
 * getters work without a body and never create one. Box2D recomputes mass from fixture densities
 * on some calls, so RefreshMass has to run after those. SyncFromTransform carries the Transform to
 * the body, and WriteBackTransform carries the solver's placement back.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Above zero because Box2D replaces a mass of zero or less with 1.
constexpr float kMinMass = 1e-4f;

// Wakes what rests on the body before it goes away, so that nothing hangs in the air.
void WakeTouching(b2Body* body) {
    // Has to run while the contacts still exist; disabling or destroying the body removes them.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->contact->IsTouching()) ce->other->SetAwake(true);
}

}  // namespace

Rigidbody::~Rigidbody() {
    DestroyBody();
}

// Can run before OnEnable: CreateBody takes the enabled state from the component, so a body made
// early stays out of the simulation until OnEnable.
b2Body* Rigidbody::Body() {
    if (!body_) CreateBody();
    return body_;
}

void Rigidbody::CreateBody() {
    Transform& t = transform();
    b2BodyDef def;
    def.type = ToB2Type(type_);
    Vec2 p = t.Position().xy();
    float r = t.RotationZ();
    // If Sanitize returns false, the body starts at the definition's defaults, position (0,0) and
    // angle 0.
    if (BodyPlacement::Sanitize(p, r)) {
        def.position = ToB2(p);
        def.angle = r * kDeg2Rad;
    }
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = IsActiveAndEnabled();
    // The component's address and the sync tag share one word, so a reader must mask the tag off
    // before using the address.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this) | PhysicsWorld::kSyncTag;
    body_ = PhysicsWorld::Get().World().CreateBody(&def);
    colliders_.reserve(kReservedColliders);  // colliders enabled later (mid-level) find room
    // A second body on the same object finds the mark taken and compares every step.
    if (!t.ChangeMark()) t.SetChangeMark(&body_->GetUserData().pointer, PhysicsWorld::kSyncTag);
    // Paired with the -1 in DestroyBody; SetBodyType adjusts the count when a live body changes
    // type.
    if (type_ == BodyType::Kinematic) PhysicsWorld::Get().CountKinematic(1);
    // Records the starting placement as the one that SyncFromTransform later checks for moves.
    placement_.Store(t);
    RefreshMass();
    // Comes after body_ is set, so a call to Body() from here on returns this body instead of
    // creating a second one.
    AdoptColliders(gameObject());
}

// Goes by index and reads the list afresh each time, so components added during ResolveAttachment
// do not break the loop. A child with its own Rigidbody is left out together with everything below
// it.
void Rigidbody::AdoptColliders(GameObject& object) {
    for (size_t i = 0; i < object.Components().size(); ++i)
        if (auto* c = dynamic_cast<Collider*>(object.Components()[i].get())) c->ResolveAttachment();
    for (Transform* child : object.transform().Children())
        if (!child->Owner().GetComponent<Rigidbody>()) AdoptColliders(child->Owner());
}

void Rigidbody::DestroyBody() {
    if (!body_) return;
    // ReleaseFixtures must not call Detach, which would change colliders_ during this loop.
    for (Collider* c : colliders_) c->ReleaseFixtures();
    colliders_.clear();
    childColliders_ = 0;
    b2Body* b = body_;
    // Cleared before the b2Body goes, so code called back during the destruction finds no body
    // here, and a second DestroyBody does nothing.
    body_ = nullptr;
    // The mark points into the b2Body's user data, so it has to go first. One that belongs to
    // another body on the same object is left alone.
    if (transform().ChangeMark() == &b->GetUserData().pointer) transform().SetChangeMark(nullptr, 0);
    if (type_ == BodyType::Kinematic) PhysicsWorld::Get().CountKinematic(-1);
    WakeTouching(b);
    PhysicsWorld::Get().World().DestroyBody(b);  // its joints say goodbye to their components
}

void Rigidbody::OnEnable() {
    b2Body* b = Body();
    // A body just created for an active component is already enabled and placed.
    if (b->IsEnabled()) return;
    Vec2 p = transform().Position().xy();
    float r = transform().RotationZ();
    // Moved while still disabled, so that SetEnabled enters its fixtures into the broad phase at
    // the new place and not at the old one.
    if (BodyPlacement::Sanitize(p, r)) b->SetTransform(ToB2(p), r * kDeg2Rad);
    placement_.Store(transform());
    b->SetEnabled(true);
}

void Rigidbody::OnDisable() {
    if (!body_ || !body_->IsEnabled()) return;
    WakeTouching(body_);
    body_->SetEnabled(false);
}

void Rigidbody::OnDestroy() {
    DestroyBody();
}

void Rigidbody::SetBodyType(BodyType type, bool keepVelocity) {
    if (type == type_) return;
    // Must run before type_ changes. The difference is 1 on becoming kinematic, -1 on ceasing to
    // be, and 0 between dynamic and static.
    if (body_)
        PhysicsWorld::Get().CountKinematic((type == BodyType::Kinematic) - (type_ == BodyType::Kinematic));
    type_ = type;
    if (!body_) return;
    // Read first because SetType clears the velocity of a static body and can alter it while
    // resetting the mass.
    const b2Vec2 v = body_->GetLinearVelocity();
    const float w = body_->GetAngularVelocity();
    body_->SetType(ToB2Type(type));
    RefreshMass();
    if (type == BodyType::Static) return;
    body_->SetLinearVelocity(keepVelocity ? v : b2Vec2_zero);
    body_->SetAngularVelocity(keepVelocity ? w : 0.f);
}

Vec2 Rigidbody::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (Finite(velocity)) Body()->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.f;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (std::isfinite(degreesPerSecond)) Body()->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    if (!Finite(force)) return;
    if (mode == ForceMode::Impulse)
        Body()->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        Body()->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!Finite(force) || !Finite(worldPoint)) return;
    if (mode == ForceMode::Impulse)
        Body()->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        Body()->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

// Without a body only the field changes; CreateBody applies it later through RefreshMass.
void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass)) return;
    mass_ = std::max(mass, kMinMass);
    RefreshMass();
}

void Rigidbody::SetCenterOfMass(Vec2 local) {
    if (!Finite(local)) return;
    centerOfMass_ = local;
    RefreshMass();
}

void Rigidbody::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    Body()->SetGravityScale(scale);
}

void Rigidbody::Sleep() {
    Body()->SetAwake(false);
}

void Rigidbody::WakeUp() {
    Body()->SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

bool Rigidbody::TouchesDynamicBody() const {
    if (!body_) return false;
    for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next)
        if (ce->contact->IsTouching() && ce->other->GetType() == b2_dynamicBody) return true;
    return false;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // resets the mass from densities: put ours back
    RefreshMass();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    // Negative damping would speed the body up.
    drag_ = std::max(drag, 0.f);
    Body()->SetLinearDamping(drag_);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    angularDrag_ = std::max(drag, 0.f);
    Body()->SetAngularDamping(angularDrag_);
}

void Rigidbody::SetContinuous(bool continuous) {
    continuous_ = continuous;
    Body()->SetBullet(continuous);
}

Vec2 Rigidbody::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().Position().xy();
}

float Rigidbody::Rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform().RotationZ();
}

Vec2 Rigidbody::PointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

void Rigidbody::Attach(Collider& collider) {
    // A repeated attach must not count the collider twice in childColliders_.
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    colliders_.push_back(&collider);
    if (&collider.gameObject() != &gameObject()) ++childColliders_;
    if (body_) body_->GetUserData().pointer |= PhysicsWorld::kSyncTag;  // follow it from the next step
}

void Rigidbody::Detach(Collider& collider) {
    const auto before = colliders_.size();
    std::erase(colliders_, &collider);
    // Counts down only when something was removed, so detaching a collider that was not attached
    // leaves the count right.
    if (colliders_.size() != before && &collider.gameObject() != &gameObject()) --childColliders_;
}

// Adds up area, centroid and inertia of the shapes, scales them to mass_, and moves the inertia to
// the chosen centre of mass. Other body types are skipped, as Box2D gives mass to dynamic ones
// only.
void Rigidbody::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Shapes at unit density give the distribution; the mass is ours. Triggers count only when the
    // body has nothing solid.
    float area = 0.f, inertia = 0.f;
    b2Vec2 centroid(0.f, 0.f);
    // The second pass runs only if the solid fixtures had no area; it then includes the sensors.
    for (int pass = 0; pass < 2 && area <= 0.f; ++pass) {
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
            if (pass == 0 && f->IsSensor()) continue;
            b2MassData md;
            f->GetShape()->ComputeMass(&md, 1.f);
            area += md.mass;
            centroid += md.mass * md.center;
            inertia += md.I;  // about the body origin
        }
    }
    b2MassData data;
    data.mass = mass_;
    data.center = ToB2(centerOfMass_);
    float aboutCenter = 0.f;
    if (area > 1e-9f) {
        centroid *= 1.f / area;
        // Parallel axis theorem, first to the centroid, then to the chosen centre. A 1x1 box
        // centred at (2,0) with mass 3 has area 1 and inertia 1/6 + 4 about the origin: 3 * 1/6 =
        // 0.5 about its centroid, and 0.5 + 3 * 4 = 12.5 about a centre at (0,0).
        const float aboutCentroid = (mass_ / area) * (inertia - area * b2Dot(centroid, centroid));
        aboutCenter = aboutCentroid + mass_ * b2DistanceSquared(centroid, data.center);
    }
    // No shape to go by: as a disc of radius 0.5. Kept clear of 0 also after the solver takes
    // mass * |centre|^2 off again (it asserts a positive inertia).
    if (!(aboutCenter > 0.f)) aboutCenter = 0.125f * mass_;
    // The floor grows with the centre's distance, because subtracting two large, nearly equal
    // numbers could otherwise round to zero.
    aboutCenter = std::max(aboutCenter, 1e-4f * mass_ * (1.f + b2Dot(data.center, data.center)));
    // SetMassData expects the inertia about the body origin, not about the centre of mass.
    data.I = aboutCenter + mass_ * b2Dot(data.center, data.center);
    body_->SetMassData(&data);
}

// Needs an existing body. The result tells whether watching the change mark is enough; a parent, a
// collider on a descendant or a mark held by another body makes it false.
bool Rigidbody::SyncFromTransform() {
    GameObject& object = gameObject();
    Transform& t = object.transform();
    const bool selfContained =
        !t.Parent() && childColliders_ == 0 && t.ChangeMark() == &body_->GetUserData().pointer;
    Vec2 p;
    float r;
    if (placement_.Moved(t, p, r)) {
        if (BodyPlacement::Sanitize(p, r)) body_->SetTransform(ToB2(p), r * kDeg2Rad);
        // Stored even when Sanitize refuses the placement, so the body stays put and the refused
        // placement becomes the one to compare with.
        placement_.Store(t);
        // A moved body must see what it now overlaps (and fall, when dynamic).
        body_->SetAwake(true);
    }
    const Vec3 scale = t.LossyScale();
    const Vec2 s{scale.x, scale.y};
    // Colliders on descendants can move while this object's layer and scale stay the same, so with
    // any of them attached the visit is not skipped.
    if (object.Layer() == syncedLayer_ && s == syncedScale_ && childColliders_ == 0) return selfContained;
    syncedLayer_ = object.Layer();
    syncedScale_ = s;
    for (Collider* c : colliders_) c->SyncFromScene(s);
    return selfContained;
}

// Needs an existing body. Writes through placement_, the same record that SyncFromTransform asks
// about moves.
void Rigidbody::WriteBackTransform() {
    placement_.Write(gameObject().transform(), FromB2(body_->GetPosition()), body_->GetAngle() * kRad2Deg);
}

}  // namespace engine
