/*
 * Keeps a collider's Box2D fixtures in step with its object, from entering the world to leaving
 * it. Enter picks the body (the nearest Rigidbody's, or a static one of its own), and Rebuild then
 * asks the subclass for pieces in body space and edits the fixtures or makes new ones. Each piece
 * passes through AddCircle, AddPolygon or AddEdge, which drop what the solver cannot take. Later
 * changes arrive through the setters, or through SyncFromScene and SyncStatic, which compare the
 * scene with the cached layer, frame and placement. Most methods do nothing outside the world,
 * since Enter builds from whatever values are current by then.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Incremented before use, so the first collider gets 1 and no live one has 0.
std::uint64_t nextSerial = 0;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Shapes reaching further from their body than this are left out (content could hold any number).
constexpr float kMaxExtent = 1e4f;
// The limit holds per axis, so (1e4, 1e4) still passes.
bool InReach(Vec2 v) {
    return Finite(v) && std::fabs(v.x) <= kMaxExtent && std::fabs(v.y) <= kMaxExtent;
}

// Shape coordinates on a micrometre grid: sub-micrometre noise (denormals from scaled or hostile
// input) makes the solver's distance search degenerate, an assertion in the library as built here.
float Snap(float v) {
    // The scaling runs in double, where v * 1e6 keeps every digit of the float: 1.23456789 becomes
    // 1.234568, and 1e-9 becomes 0.
    return static_cast<float>(std::round(static_cast<double>(v) * 1e6) * 1e-6);
}
Vec2 Snap(Vec2 v) {
    return {Snap(v.x), Snap(v.y)};
}

// Exact comparison is enough: an object that has not changed yields the same frame bit for bit,
// and any difference only costs a rebuild.
bool Same(const Transform::Affine& m, const Transform::Affine& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Fills a polygon from a hull AddPolygon has already checked. b2PolygonShape::Set is not used: the
// library as built here asserts on outlines its own hull finds degenerate.
void FillPolygon(b2PolygonShape& p, const Vec2* hull, int count, float radius) {
    // Needs at least three vertices, counter-clockwise and with a positive area: the normals would
    // point inward for the other winding, and the centroid divides by the area.
    p.m_count = count;
    for (int i = 0; i < count; ++i) p.m_vertices[i] = ToB2(hull[i]);
    for (int i = 0; i < count; ++i) {
        const b2Vec2 edge = p.m_vertices[(i + 1) % count] - p.m_vertices[i];
        // Turns the edge a quarter clockwise, which is outward here: the bottom edge (1, 0) of a
        // box gives (0, -1).
        p.m_normals[i] = b2Cross(edge, 1.f);
        p.m_normals[i].Normalize();
    }
    const b2Vec2 s = p.m_vertices[0];  // triangles from the first vertex, as the library does
    float area = 0.f;
    b2Vec2 c(0.f, 0.f);
    for (int i = 1; i + 1 < count; ++i) {
        const b2Vec2 e1 = p.m_vertices[i] - s, e2 = p.m_vertices[i + 1] - s;
        const float a = 0.5f * b2Cross(e1, e2);
        area += a;
        // A triangle's centroid relative to s is (e1 + e2) / 3, weighted by its area. For the unit
        // square from (0, 0), the two halves add (1/3, 1/6) and (1/6, 1/3), which gives (0.5,
        // 0.5).
        c += (a / 3.f) * (e1 + e2);
    }
    p.m_centroid = (1.f / area) * c + s;
    p.m_radius = radius;
}

bool Involves(b2Contact* c, const std::vector<b2Fixture*>& fixtures) {
    return std::find(fixtures.begin(), fixtures.end(), c->GetFixtureA()) != fixtures.end() ||
           std::find(fixtures.begin(), fixtures.end(), c->GetFixtureB()) != fixtures.end();
}

}  // namespace

Collider::Collider() : serial_(++nextSerial) {}

// Leave returns at once when OnDisable or OnDestroy has already taken the collider out, so the
// repeated calls do no harm.
Collider::~Collider() {
    Leave();
}

void Collider::OnEnable() {
    Enter();
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // New fixtures: the pair must start again as a trigger (or solid) pair.
    if (inWorld_) Rebuild(true);
}

// A material with a non-finite value is refused whole and the old one stays. Negative values are
// clamped before the comparison, so setting -1 over 0 counts as no change. The fixtures are edited
// rather than rebuilt, so running contacts survive.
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

// The walk starts at the collider's own object, so a Rigidbody there wins over one on an ancestor.
Rigidbody* Collider::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* rb = t->Owner().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

// In the world, this is the body that holds the fixtures. It depends on rigidbody_, so that
// pointer must stay set until the fixtures are destroyed.
b2Body* Collider::TargetBody() const {
    return rigidbody_ ? rigidbody_->ExistingBody() : staticBody_;
}

Transform::Affine Collider::ComputeFrame() const {
    const Transform& t = transform();
    if (!rigidbody_ || &rigidbody_->gameObject() == &gameObject()) {
        // The body already carries the object's position and rotation, so only the scale is left:
        // with scale (2, 3), local (1, 1) becomes (2, 3).
        const Vec3 s = t.LossyScale();
        return {s.x, 0.f, 0.f, s.y, 0.f, 0.f};
    }
    // Below the body's object: placed relative to the body's unscaled frame.
    const Transform& bt = rigidbody_->transform();
    const Vec2 p = bt.Position().xy();
    const float r = bt.RotationZ() * kDeg2Rad;
    const Transform::Affine body{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), p.x, p.y};
    // Takes local points to the world, then back into the body's frame. For a body at (10, 0) and
    // a child at (12, 0) with scale 2, neither rotated, local (1, 0) goes to world (14, 0) and
    // ends at (4, 0).
    return body.Inverse() * t.WorldMatrix();
}

void Collider::Enter() {
    if (inWorld_) return;
    Rigidbody* rb = FindRigidbody();
    if (rb) rb->Body();  // may adopt colliders below it; this one is not in the world yet
    inWorld_ = true;
    // SyncFromScene compares against this copy to notice a later layer change.
    layer_ = gameObject().Layer();
    rigidbody_ = rb;
    onBodyObject_ = !rb || &rb->gameObject() == &gameObject();
    if (rb) {
        rb->Attach(*this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec2 p = transform().Position().xy();
        float r = transform().RotationZ();
        // For an unusable placement the definition keeps its defaults, so the body starts at the
        // origin with no rotation.
        if (BodyPlacement::Sanitize(p, r)) {
            def.position = ToB2(p);
            def.angle = r * kDeg2Rad;
        }
        // The tag is the one given to SetChangeMark below, so a new body starts out marked as
        // changed.
        def.userData.pointer = PhysicsWorld::TagStatic(this) | PhysicsWorld::kSyncTag;
        staticBody_ = PhysicsWorld::Get().World().CreateBody(&def);
        // As a body does: the object's changes mark it, so the world need not compare its placement
        // every step (another collider on the object finds the mark taken and compares).
        if (!transform().ChangeMark())
            transform().SetChangeMark(&staticBody_->GetUserData().pointer, PhysicsWorld::kSyncTag);
        placement_.Store(transform());
    }
    // Comes last: it needs the body, the attachment and onBodyObject_ settled.
    Rebuild(true);
}

// The reverse of Enter, and the order matters. Fixtures go while TargetBody can still find their
// body, and the mass is refreshed once they are gone and the collider is detached.
void Collider::Leave() {
    if (!inWorld_) return;
    PhysicsWorld::Get().DropCollider(this);
    DestroyFixtures();
    if (rigidbody_) {
        rigidbody_->Detach(*this);
        rigidbody_->RefreshMass();
        rigidbody_ = nullptr;
    }
    if (staticBody_) {
        // The mark points into the static body's user data, so it must be cleared before the body
        // is destroyed. Another collider on the object may hold the mark instead, and then it is
        // left alone.
        if (transform().ChangeMark() == &staticBody_->GetUserData().pointer)
            transform().SetChangeMark(nullptr, 0);
        PhysicsWorld::Get().World().DestroyBody(staticBody_);
        staticBody_ = nullptr;
    }
    inWorld_ = false;
}

// Forgets the fixtures without destroying them, as Box2D frees them along with the body. Nothing
// is detached or woken here, unlike in Leave.
void Collider::ReleaseFixtures() {
    PhysicsWorld::Get().DropCollider(this);
    fixtures_.clear();
    rigidbody_ = nullptr;
    inWorld_ = false;
}

// Changing bodies means a full exit and entry, because a Box2D fixture cannot move to another
// body. Contacts start anew.
void Collider::ResolveAttachment() {
    if (!inWorld_ || FindRigidbody() == rigidbody_) return;
    Leave();
    Enter();
}

void Collider::GeometryChanged() {
    if (inWorld_) Rebuild(false);
}

void Collider::SyncFromScene(Vec2 bodyScale) {
    const int layer = gameObject().Layer();
    if (layer != layer_) {
        layer_ = layer;
        // Makes Box2D ask its contact filter again about existing pairs, which it would otherwise
        // keep under the old layer.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    // On the body's own object the frame is just the scale, so two comparisons do. Below it, the
    // whole frame is computed again, since the child may have moved relative to the body.
    const bool moved =
        onBodyObject_ ? bodyScale.x != frame_.a || bodyScale.y != frame_.d : !Same(ComputeFrame(), frame_);
    if (moved) Rebuild(false);
}

bool Collider::SyncStatic() {
    const Transform& t = transform();
    // A child also moves when an ancestor does, so only a root object can rely on its own mark.
    const bool selfContained = !t.Parent() && t.ChangeMark() == &staticBody_->GetUserData().pointer;
    Vec2 p;
    float r;
    if (placement_.Moved(transform(), p, r)) {
        // Bodies resting on the old place are woken before the move, and those at the new place
        // after it.
        WakeTouching();
        if (BodyPlacement::Sanitize(p, r)) staticBody_->SetTransform(ToB2(p), r * kDeg2Rad);
        // Stored even if Sanitize refused the placement and the body stayed where it was.
        placement_.Store(transform());
        WakeOverlapping();
    }
    const Vec3 s = transform().LossyScale();
    SyncFromScene({s.x, s.y});
    return selfContained;
}

// One buffer shared by all colliders, so that a rebuild every frame reuses its memory. The
// contents last only until the next Rebuild, so BuildShapes must not set one off.
std::vector<Collider::Shape>& Collider::Scratch() {
    static std::vector<Shape> shapes;
    return shapes;
}

// If every piece is dropped as degenerate, the collider stays in the world without fixtures until
// its geometry or scale gives usable ones.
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

// Pieces and fixtures pair up by index, as CreateFixtures adds them in order. All kinds are
// checked before the first edit, so a false return leaves the fixtures untouched. A capsule shrunk
// into a circle, for example, turns a polygon into a circle and needs new fixtures.
bool Collider::UpdateInPlace(const std::vector<Shape>& shapes) {
    if (shapes.size() != fixtures_.size()) return false;
    auto solverKind = [](Shape::Kind k) {
        return k == Shape::Kind::Circle    ? b2Shape::e_circle
               : k == Shape::Kind::Polygon ? b2Shape::e_polygon
                                           : b2Shape::e_edge;
    };
    for (size_t i = 0; i < shapes.size(); ++i)
        if (fixtures_[i]->GetType() != solverKind(shapes[i].kind)) return false;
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
                FillPolygon(*static_cast<b2PolygonShape*>(shape), s.points.data(), s.count, s.radius);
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
    // Leads from a fixture back to its collider, for example in contacts and queries.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const Shape& s : shapes) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
            case Shape::Kind::Circle:
                circle.m_p = ToB2(s.points[0]);
                circle.m_radius = s.radius;
                def.shape = &circle;
                break;
            case Shape::Kind::Polygon:
                FillPolygon(polygon, s.points.data(), s.count, s.radius);
                def.shape = &polygon;
                break;
            case Shape::Kind::Edge:
                edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
                edge.m_radius = s.radius;
                def.shape = &edge;
                break;
        }
        // Box2D clones the shape in this call, so the locals def.shape points to may end with the
        // iteration.
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

void Collider::DestroyFixtures() {
    if (fixtures_.empty()) return;
    // Must come before the fixtures go, because their contacts, which tell whom to wake, go with
    // them.
    WakeTouching();
    b2Body* body = TargetBody();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider::WakeTouching() {
    b2Body* body = TargetBody();
    if (!body || fixtures_.empty()) return;
    // The list belongs to the whole body, which may carry other colliders, so contacts are
    // filtered by this collider's fixtures.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->contact->IsTouching() && Involves(ce->contact, fixtures_)) ce->other->SetAwake(true);
}

// For static colliders only, as Rebuild wakes an attached body directly. A single box spans all
// pieces, so it may also wake bodies in the gaps: pieces at x 0..1 and 9..10 reach a sleeper at 5.
void Collider::WakeOverlapping() {
    if (fixtures_.empty() || !staticBody_) return;
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (b2Fixture* f : fixtures_) box.Combine(f->GetAABB(0));
    PhysicsWorld::Get().WakeBodiesIn(box);
}

// Measures the distance to a circle of radius 0 instead of using Box2D's TestPoint, which ignores
// a polygon's skin and is false for every edge. With useRadii the skin counts: a point 0.3 from
// the centre of a circle of radius 0.5 gives distance 0, a hit.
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

// The lengths of the two transformed axes, which rotation does not change. A circle cannot become
// an ellipse, so the larger wins: scale (2, 3) gives 3.
float Collider::RadiusScale(const Transform::Affine& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

float Collider::DefaultSkin() {
    return b2_polygonRadius;
}

// An oversized or non-finite radius drops the circle, while a negative one becomes 0 and still
// makes a point.
void Collider::AddCircle(std::vector<Shape>& out, Vec2 centre, float radius) {
    if (!InReach(centre) || !std::isfinite(radius) || radius > kMaxExtent) return;
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.radius = Snap(std::max(radius, 0.f));
    s.count = 1;
    s.points[0] = Snap(centre);
    out.push_back(s);
}

void Collider::AddPolygon(std::vector<Shape>& out, const Vec2* points, int count, float skin) {
    // Distinct points (the solver welds closer ones), then their convex hull, counter-clockwise and
    // strictly convex (monotone chain), which must keep a real area.
    std::array<Vec2, 8> p{};
    int n = 0;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        // One point out of reach drops the whole polygon, as leaving out just that corner would
        // change its outline.
        if (!InReach(points[i])) return;
        const Vec2 q = Snap(points[i]);
        bool distinct = true;
        for (int k = 0; k < n && distinct; ++k)
            distinct = (q - p[static_cast<size_t>(k)]).SqrLength() > b2_linearSlop * b2_linearSlop;
        if (distinct) p[static_cast<size_t>(n++)] = q;
    }
    if (n < 3) return;
    // The chains below need the points ordered by x, then y, so that the first and last are sure
    // to be hull corners.
    std::sort(p.begin(), p.begin() + n, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.radius = std::isfinite(skin) ? std::clamp(skin, 0.f, kMaxExtent) : DefaultSkin();
    std::array<Vec2, 16> hull{};
    int h = 0;
    // Positive when c lies to the left of the last hull edge. Zero also removes the middle point,
    // so collinear corners vanish: after (0, 0) and (1, 0), the point (2, 0) replaces (1, 0).
    auto turn = [&](Vec2 c) {
        return Cross(hull[static_cast<size_t>(h - 1)] - hull[static_cast<size_t>(h - 2)],
                     c - hull[static_cast<size_t>(h - 2)]);
    };
    for (int i = 0; i < n; ++i) {  // lower chain
        while (h >= 2 && turn(p[static_cast<size_t>(i)]) <= 0.f) --h;
        hull[static_cast<size_t>(h++)] = p[static_cast<size_t>(i)];
    }
    // Starts at n - 2 because the last point already ends the lower chain, and `lower` keeps that
    // chain from being popped. Points all on one line leave two corners and are rejected below.
    for (int i = n - 2, lower = h + 1; i >= 0; --i) {  // upper chain
        while (h >= lower && turn(p[static_cast<size_t>(i)]) <= 0.f) --h;
        hull[static_cast<size_t>(h++)] = p[static_cast<size_t>(i)];
    }
    --h;  // the last point repeats the first
    if (h < 3) return;
    float area = 0.f;  // about the first point, as the solver computes it, to keep float precision
    for (int i = 1; i + 1 < h; ++i)
        area += Cross(hull[static_cast<size_t>(i)] - hull[0], hull[static_cast<size_t>(i + 1)] - hull[0]);
    // The sum is twice the area, hence the half.
    if (area * 0.5f < 1e-6f) return;
    // Slivers thinner than the solver's slop break its time-of-impact search (an assertion in the
    // library as built here): each edge must have a vertex at least that far in front of it.
    for (int i = 0; i < h; ++i) {
        const Vec2 a = hull[static_cast<size_t>(i)];
        // The edge turned a quarter to the left, which is inward for a counter-clockwise hull.
        const Vec2 inward = Vec2{-(hull[static_cast<size_t>((i + 1) % h)] - a).y,
                                 (hull[static_cast<size_t>((i + 1) % h)] - a).x}
                                .Normalized();
        float width = 0.f;
        for (int k = 0; k < h; ++k) width = std::max(width, Dot(inward, hull[static_cast<size_t>(k)] - a));
        // With a slop of 0.005, a 1 x 0.008 box passes the distance and area tests but is dropped
        // here, being thinner than 0.01.
        if (width < 2.f * b2_linearSlop) return;
    }
    s.count = h;
    std::copy(hull.begin(), hull.begin() + h, s.points.begin());
    out.push_back(s);
}

void Collider::AddEdge(std::vector<Shape>& out, Vec2 a, Vec2 b, float skin) {
    if (!InReach(a) || !InReach(b)) return;
    a = Snap(a);
    b = Snap(b);
    // Tested after snapping, on the coordinates the solver will get.
    if ((b - a).SqrLength() < b2_linearSlop * b2_linearSlop) return;
    Shape s;
    s.kind = Shape::Kind::Edge;
    s.radius = std::isfinite(skin) ? std::clamp(skin, 0.f, kMaxExtent) : DefaultSkin();
    s.count = 2;
    s.points[0] = a;
    s.points[1] = b;
    out.push_back(s);
}

}  // namespace engine
