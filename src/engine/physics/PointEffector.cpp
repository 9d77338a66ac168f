/*
 * Finds the dynamic bodies touching the object's effector colliders by walking Box2D's contact
 * lists, then pushes and damps each of them once per call. Apply does the search and Push the
 * arithmetic for one body. Registration with PhysicsWorld follows enabling and disabling;
 * registered_ keeps adds and removes paired, and the destructor removes an effector that is still
 * registered.
 */
#include "engine/physics/PointEffector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Caps the force near the centre: at most 10 times forceMagnitude with InverseLinear, 100 times
// with InverseSquared.
constexpr float kMinScaledDistance = 0.1f;

}  // namespace

PointEffector::~PointEffector() {
    if (registered_) PhysicsWorld::Get().RemoveEffector(this);
}

void PointEffector::OnEnable() {
    if (registered_) return;
    PhysicsWorld::Get().AddEffector(this);
    registered_ = true;
}

void PointEffector::OnDisable() {
    if (!registered_) return;
    PhysicsWorld::Get().RemoveEffector(this);
    registered_ = false;
}

void PointEffector::Apply(float dt) {
    // Static to reuse its storage; it is shared by every effector, so calls to Apply must not
    // overlap.
    static std::vector<b2Body*> pushed;  // each body once per step
    pushed.clear();
    const Vec2 centre = transform().Position().xy();
    for (const auto& component : gameObject().Components()) {
        const auto* c = dynamic_cast<const Collider*>(component.get());
        if (!c || !c->UsedByEffector() || !c->InWorld()) continue;
        for (b2Fixture* f : c->Fixtures()) {
            b2Body* own = f->GetBody();
            for (b2ContactEdge* ce = own->GetContactList(); ce; ce = ce->next) {
                b2Contact* contact = ce->contact;
                // A contact exists once the bounding boxes overlap; only touching ones have
                // overlapping shapes.
                if (!contact->IsTouching()) continue;
                // The list belongs to the whole body, so contacts of its other fixtures turn up
                // here and are skipped.
                b2Fixture* other = contact->GetFixtureA() == f   ? contact->GetFixtureB()
                                   : contact->GetFixtureB() == f ? contact->GetFixtureA()
                                                                 : nullptr;
                if (!other) continue;
                b2Body* body = other->GetBody();
                if (body->GetType() != b2_dynamicBody || body == own) continue;
                if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
                pushed.push_back(body);
                Push(*body, centre, dt);
            }
        }
    }
}

void PointEffector::Push(b2Body& body, Vec2 centre, float dt) const {
    const Vec2 d = FromB2(body.GetWorldCenter()) - centre;
    const float dist = d.Length();
    // At the centre there is no direction to normalise, so the push goes straight up.
    const Vec2 dir = dist > 1e-6f ? d / dist : Vec2{0.f, 1.f};
    const float scaled = std::max(dist * distanceScale, kMinScaledDistance);
    float magnitude = forceMagnitude;
    if (falloff == EffectorFalloff::InverseLinear) magnitude /= scaled;
    // With magnitude 100, distance 4 and scale 0.5, scaled is 2: the force is 50 for InverseLinear
    // and 25 here.
    if (falloff == EffectorFalloff::InverseSquared) magnitude /= scaled * scaled;
    if (std::isfinite(magnitude) && magnitude != 0.f) body.ApplyForceToCenter(ToB2(dir * magnitude), true);
    // Dividing by 1 + dt * drag slows the body without ever reversing it, however large the drag:
    // 5 at dt 0.02 leaves 1 / 1.1, about 91%.
    if (std::isfinite(drag) && drag > 0.f)
        body.SetLinearVelocity((1.f / (1.f + dt * drag)) * body.GetLinearVelocity());
    if (std::isfinite(angularDrag) && angularDrag > 0.f)
        body.SetAngularVelocity(body.GetAngularVelocity() / (1.f + dt * angularDrag));
}

}  // namespace engine
