/*
 * Puts a collider's shapes into the Box2D world and keeps them matched to the scene. Enter
 * attaches to the nearest Rigidbody at or above the object, or makes a static body of its own;
 * Rebuild then computes the frame, has BuildShapes fill a list and either edits the present
 * fixtures or replaces them. The Sync methods compare the scene with the stored layer, frame and
 * placement, and rebuild only on a difference. Leave undoes Enter, and inWorld_ turns a repeated
 * call of either into a no-op.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"

namespace engine {
namespace {

// Incremented before use, so serials start at 1 and follow the order of construction.
std::uint64_t nextSerial = 0;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Same(const Transform::Affine& m, const Transform::Affine& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Takes the number behind Shape::Kind, so the cases must follow that enum's order: UpdateInPlace
// relies on the match before it casts a shape.
b2Shape::Type B2Kind(std::uint8_t kind) {
    switch (kind) {
        case 0: return b2Shape::e_circle;
        case 1: return b2Shape::e_polygon;
        default: return b2Shape::e_edge;
    }
}

bool Involves(b2Contact* c, const std::vector<b2Fixture*>& fixtures) {
    return std::find(fixtures.begin(), fixtures.end(), c->GetFixtureA()) != fixtures.end() ||
           std::find(fixtures.begin(), fixtures.end(), c->GetFixtureB()) != fixtures.end();
}

}  // namespace

Collider::Collider() : serial_(++nextSerial) {}

Collider::~Collider() { Leave(); }

void Collider::OnEnable() { Enter(); }

void Collider::OnDisable() { Leave(); }

void Collider::OnDestroy() { Leave(); }

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // New fixtures: the pair must start again as a trigger (or solid) pair.
    if (inWorld_) Rebuild(true);
}

// A non-finite value refuses the whole material, while a negative one is raised to 0: friction
// -0.2 is stored as 0. Without fixtures only the stored material changes, and CreateFixtures
// applies it later.
void Collider::SetMaterial(PhysicsMaterial material) {
    if (!std::isfinite(material.friction) || !std::isfinite(material.bounciness)) return;
    material.friction = std::max(material.friction, 0.f);
    material.bounciness = std::max(material.bounciness, 0.f);
    if (material == material_) return;
    material_ = material;
    if (fixtures_.empty()) return;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material_.friction);
        f->SetRestitution(material_.bounciness);
    }
    // Contacts keep the mix they were made with.
    for (b2ContactEdge* ce = TargetBody()->GetContactList(); ce; ce = ce->next)
        if (Involves(ce->contact, fixtures_)) {
            ce->contact->ResetFriction();
            ce->contact->ResetRestitution();
        }
}

void Collider::SetOffset(Vec2 offset) {
    if (!Finite(offset) || offset == offset_) return;
    offset_ = offset;
    GeometryChanged();
}

// The walk starts at the collider's own object, so a Rigidbody there wins over one on a parent.
Rigidbody* Collider::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* rb = t->Owner().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

b2Body* Collider::TargetBody() const { return rigidbody_ ? rigidbody_->ExistingBody() : staticBody_; }

// Gives the map from collider-local points to the body's frame. A Box2D body has position and
// rotation but no scale, so scale must go into the shapes: with scale (2, 3) on the body's own
// object, local (1, 1) becomes (2, 3).
Transform::Affine Collider::ComputeFrame() const {
    const Transform& t = transform();
    if (!rigidbody_ || &rigidbody_->gameObject() == &gameObject()) {
        const Vec3 s = t.LossyScale();
        return {s.x, 0.f, 0.f, s.y, 0.f, 0.f};
    }
    // Below the body's object: placed relative to the body's unscaled frame.
    const Transform& bt = rigidbody_->transform();
    const Vec2 p = bt.Position().xy();
    const float r = bt.RotationZ() * kDeg2Rad;
    const Transform::Affine body{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), p.x, p.y};
    // With an unrotated body at (5, 0) and the collider at (7, 1), the translation comes out as
    // (2, 1).
    return body.Inverse() * t.WorldMatrix();
}

void Collider::Enter() {
    if (inWorld_) return;
    Rigidbody* rb = FindRigidbody();
    if (rb) rb->Body();  // may adopt colliders below it; this one is not in the world yet
    inWorld_ = true;
    layer_ = gameObject().Layer();
    rigidbody_ = rb;
    // Selects the cheap scale-only test in SyncFromScene. A static collider counts as being on its
    // body's object.
    onBodyObject_ = !rb || &rb->gameObject() == &gameObject();
    if (rb) {
        rb->Attach(*this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vec3 p = transform().Position();
        def.position = {p.x, p.y};
        def.angle = transform().RotationZ() * kDeg2Rad;
        def.userData.pointer = PhysicsWorld::TagStatic(this);
        staticBody_ = PhysicsWorld::Get().World().CreateBody(&def);
        // Without this record the first SyncStatic would have no true placement to compare with.
        placement_.Store(transform());
    }
    Rebuild(true);
}

void Collider::Leave() {
    if (!inWorld_) return;
    PhysicsWorld::Get().DropCollider(this);
    // Fixtures go first, while TargetBody can still find the body that holds them; the two body
    // pointers are cleared only afterwards.
    DestroyFixtures();
    if (rigidbody_) {
        rigidbody_->Detach(*this);
        rigidbody_->RefreshMass();
        rigidbody_ = nullptr;
    }
    if (staticBody_) {
        PhysicsWorld::Get().World().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
    inWorld_ = false;
}

// Forgets the fixtures without destroying them, which fits only when the body itself is going
// away, as Box2D frees a body's fixtures with it. Unlike Leave, it neither detaches from the
// Rigidbody nor refreshes its mass.
void Collider::ReleaseFixtures() {
    PhysicsWorld::Get().DropCollider(this);
    fixtures_.clear();
    rigidbody_ = nullptr;
    inWorld_ = false;
}

void Collider::ResolveAttachment() {
    // Re-entry is needed only when the nearest Rigidbody has changed, for example after the object
    // got a new parent.
    if (!inWorld_ || FindRigidbody() == rigidbody_) return;
    Leave();
    Enter();
}

// Outside the world nothing needs doing, because Enter builds the shapes from the values current
// at that time.
void Collider::GeometryChanged() {
    if (inWorld_) Rebuild(false);
}

void Collider::SyncFromScene(Vec2 bodyScale) {
    const int layer = gameObject().Layer();
    if (layer != layer_) {
        layer_ = layer;
        // Box2D filters a pair when its contact is made, so existing contacts must be flagged to
        // be filtered again under the new layer.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    // On the body's own object the frame is pure scale, so its two diagonal terms are compared
    // with the given scale; elsewhere the collider can move relative to the body, and the full
    // frame is recomputed.
    const bool moved = onBodyObject_ ? bodyScale.x != frame_.a || bodyScale.y != frame_.d : !Same(ComputeFrame(), frame_);
    if (moved) Rebuild(false);
}

void Collider::SyncStatic() {
    Vec2 p;
    float r;
    if (placement_.Moved(transform(), p, r)) {
        // Bodies touching the old place are woken before the move and those at the new place after
        // it, since SetTransform wakes nobody. Otherwise a sleeping body could stay hanging where
        // its support used to be.
        WakeTouching();
        staticBody_->SetTransform(ToB2(p), r * kDeg2Rad);
        placement_.Store(transform());
        WakeOverlapping();
    }
    const Vec3 s = transform().LossyScale();
    SyncFromScene({s.x, s.y});
}

// One buffer serves every collider to save an allocation per rebuild. Its contents last only until
// the next Rebuild clears it.
std::vector<Collider::Shape>& Collider::Scratch() {
    static std::vector<Shape> shapes;
    return shapes;
}

// With fresh set, fixtures are replaced and their contacts start again; otherwise an in-place edit
// is tried first, which keeps the fixtures and their contacts.
void Collider::Rebuild(bool fresh) {
    frame_ = ComputeFrame();
    std::vector<Shape>& shapes = Scratch();
    shapes.clear();
    BuildShapes(frame_, shapes);
    const bool inPlace = !fresh && UpdateInPlace(shapes);
    if (!inPlace) {
        DestroyFixtures();
        CreateFixtures(shapes);
    }
    b2Body* body = TargetBody();
    // In-place edits leave the broad-phase boxes stale until the body is placed again.
    if (inPlace) body->SetTransform(body->GetPosition(), body->GetAngle());
    if (rigidbody_) {
        rigidbody_->RefreshMass();
        if (body->IsEnabled()) body->SetAwake(true);
    } else {
        WakeOverlapping();
    }
}

// Works only when the new list has the same length and the same kinds in the same order: one
// polygon for another is edited, a polygon for an edge is refused. Kinds are all checked before
// the first write, so a refusal leaves every fixture as it was.
bool Collider::UpdateInPlace(const std::vector<Shape>& shapes) {
    if (shapes.size() != fixtures_.size()) return false;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (fixtures_[i]->GetType() != B2Kind(static_cast<std::uint8_t>(shapes[i].kind))) return false;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        b2Shape* shape = fixtures_[i]->GetShape();
        switch (s.kind) {
            case Shape::Kind::Circle: {
                auto* c = static_cast<b2CircleShape*>(shape);
                c->m_p = ToB2(s.points[0]);
                c->m_radius = s.radius;
                break;
            }
            case Shape::Kind::Polygon: {
                b2Vec2 v[b2_maxPolygonVertices];
                for (int k = 0; k < s.count; ++k) v[k] = ToB2(s.points[static_cast<size_t>(k)]);
                auto* p = static_cast<b2PolygonShape*>(shape);
                p->Set(v, s.count);
                p->m_radius = s.radius;
                break;
            }
            case Shape::Kind::Edge: {
                auto* e = static_cast<b2EdgeShape*>(shape);
                e->SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
                e->m_radius = s.radius;
                break;
            }
        }
    }
    return true;
}

void Collider::CreateFixtures(const std::vector<Shape>& shapes) {
    b2Body* body = TargetBody();
    b2FixtureDef def;
    def.density = 0.f;  // mass is explicit (Rigidbody::RefreshMass)
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = trigger_;
    // Leads from a fixture met in a contact or query back to its collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const Shape& s : shapes) {
        // CreateFixture clones the shape, so these locals need to live only until that call.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
            case Shape::Kind::Circle:
                circle.m_p = ToB2(s.points[0]);
                circle.m_radius = s.radius;
                def.shape = &circle;
                break;
            case Shape::Kind::Polygon: {
                b2Vec2 v[b2_maxPolygonVertices];
                for (int k = 0; k < s.count; ++k) v[k] = ToB2(s.points[static_cast<size_t>(k)]);
                polygon.Set(v, s.count);
                polygon.m_radius = s.radius;
                def.shape = &polygon;
                break;
            }
            case Shape::Kind::Edge:
                edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
                edge.m_radius = s.radius;
                def.shape = &edge;
                break;
        }
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

void Collider::DestroyFixtures() {
    if (fixtures_.empty()) return;
    // Must come before the loop, because destroying a fixture also destroys the contacts this
    // walks.
    WakeTouching();
    b2Body* body = TargetBody();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider::WakeTouching() {
    b2Body* body = TargetBody();
    if (!body || fixtures_.empty()) return;
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->contact->IsTouching() && Involves(ce->contact, fixtures_)) ce->other->SetAwake(true);
}

// Newly placed fixtures have no contacts to walk yet, so bodies are found by the box around all
// fixtures. Index 0 is enough, as circles, polygons and edges have a single child.
void Collider::WakeOverlapping() {
    if (fixtures_.empty() || !staticBody_) return;
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (b2Fixture* f : fixtures_) box.Combine(f->GetAABB(0));
    PhysicsWorld::Get().WakeBodiesIn(box);
}

// Measures from a zero-radius circle at the point to each shape, radii included, so edges can be
// hit through their skin. For a circle of radius 1 at the origin, (0.5, 0) gives distance 0 and
// hits, while (1.5, 0) gives 0.5 and misses.
bool Collider::OverlapPoint(Vec2 worldPoint) const {
    if (!inWorld_ || !Finite(worldPoint)) return false;
    const b2Body* body = TargetBody();
    b2CircleShape point;
    point.m_radius = 0.f;
    b2DistanceInput input;
    input.proxyB.Set(&point, 0);
    input.transformA = body->GetTransform();
    input.transformB.Set(ToB2(worldPoint), 0.f);
    input.useRadii = true;
    for (const b2Fixture* f : fixtures_) {
        input.proxyA.Set(f->GetShape(), 0);
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        if (out.distance <= 0.f) return true;
    }
    return false;
}

// Takes the longer of the matrix's two axes, since a circle cannot become an ellipse: scale (2, 3)
// gives 3, so radius 0.5 grows to 1.5.
float Collider::RadiusScale(const Transform::Affine& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

float Collider::DefaultSkin() { return b2_polygonRadius; }

void Collider::AddCircle(std::vector<Shape>& out, Vec2 centre, float radius) {
    // Non-finite input adds no shape, whereas a negative radius becomes 0 below.
    if (!Finite(centre) || !std::isfinite(radius)) return;
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.radius = std::max(radius, 0.f);
    s.count = 1;
    s.points[0] = centre;
    out.push_back(s);
}

void Collider::AddPolygon(std::vector<Shape>& out, const Vec2* points, int count, float skin) {
    // The solver welds points closer than half a slop and needs a real area; keep what it would accept.
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.radius = std::isfinite(skin) ? std::max(skin, 0.f) : DefaultSkin();
    // Points beyond b2_maxPolygonVertices are ignored, and one within a slop of a point already
    // kept is skipped.
    for (int i = 0; i < count && s.count < b2_maxPolygonVertices; ++i) {
        const Vec2 p = points[i];
        if (!Finite(p)) return;
        bool distinct = true;
        for (int k = 0; k < s.count && distinct; ++k)
            distinct = (p - s.points[static_cast<size_t>(k)]).SqrLength() > b2_linearSlop * b2_linearSlop;
        if (distinct) s.points[static_cast<size_t>(s.count++)] = p;
    }
    if (s.count < 3) return;
    // The cross products sum to twice the signed area: a unit square gives 2 or -2 by winding,
    // hence the absolute value and the half. Points on one line give about 0 and are dropped.
    float area = 0.f;
    for (int i = 0; i < s.count; ++i)
        area += Cross(s.points[static_cast<size_t>(i)], s.points[static_cast<size_t>((i + 1) % s.count)]);
    if (std::fabs(area) * 0.5f < 1e-6f) return;
    out.push_back(s);
}

void Collider::AddEdge(std::vector<Shape>& out, Vec2 a, Vec2 b, float skin) {
    // An edge shorter than one slop is dropped; squared lengths are compared to avoid a root.
    if (!Finite(a) || !Finite(b) || (b - a).SqrLength() < b2_linearSlop * b2_linearSlop) return;
    Shape s;
    s.kind = Shape::Kind::Edge;
    s.radius = std::isfinite(skin) ? std::max(skin, 0.f) : DefaultSkin();
    s.count = 2;
    s.points[0] = a;
    s.points[1] = b;
    out.push_back(s);
}

}  // namespace engine
