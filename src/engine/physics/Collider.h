#pragma once
// Base of the 2D collider components (CircleCollider, BoxCollider, PolygonCollider, CapsuleCollider,
// EdgeCollider). A collider is attached to the nearest Rigidbody on its object or an ancestor; with
// none it is static. Its shape is given in its object's local space and scaled by the object's lossy
// scale; size changes at run time take effect at once (a radius tweened every frame really grows).
//
// Content may hold any numbers: pieces that are degenerate, not finite or reach further than 10 km from
// their body are left out rather than handed to the solver.
//
// A disabled collider, or one on an inactive object, is not in the world: it touches nothing, raises
// no events and is not found by queries. The object's layer decides what it collides with
// (Physics::IgnoreLayerCollision); changing the layer takes effect before the next step.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyPlacement.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody;

// Surface response of a collider. Pairs mix friction as sqrt(a * b) and take the larger bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0.f;  // 0 = no bounce, 1 = keeps all of the normal speed
    bool operator==(const PhysicsMaterial&) const = default;
};

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    // A trigger senses overlaps (trigger entry) but is not solid.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // Marks the collider as the area of a PointEffector on the same object.
    bool UsedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used) { usedByEffector_ = used; }
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);
    // Shape offset in the object's local space (before scale).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider is attached to, null when it is static or not in the world.
    Rigidbody* AttachedRigidbody() const { return rigidbody_; }
    bool InWorld() const { return inWorld_; }
    // Whether the world point lies in the collider's shape (false when not in the world).
    bool OverlapPoint(Vec2 worldPoint) const;

    // Engine internals (the physics world and Rigidbody use these).
    int CachedLayer() const { return layer_; }
    std::uint64_t Serial() const { return serial_; }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
    // Follows layer, scale and (for a collider below its body's object) placement changes;
    // bodyScale is the lossy scale of the body's object.
    void SyncFromScene(Vec2 bodyScale);
    // For a static collider: also follows the object's Transform. True when the object's change mark
    // tells of every change that matters (a root object whose mark is this collider's): the world
    // then syncs it again only once the mark is set.
    bool SyncStatic();
    // The body is going away and takes the fixtures with it.
    void ReleaseFixtures();
    // A Rigidbody appeared above the collider: attach to it if it is now the nearest.
    void ResolveAttachment();

  protected:
    // One convex piece in body space.
    struct Shape {
        enum class Kind : std::uint8_t { Circle, Polygon, Edge };
        Kind kind = Kind::Circle;
        float radius = 0.f;  // circle radius; skin of polygons and edges
        int count = 0;       // polygon: 3..8 vertices; edge: 2; circle: 1 (the centre)
        std::array<Vec2, 8> points{};
    };
    // Appends the collider's pieces; `toBody` maps the object's local space (scale included) to the
    // body's space. Degenerate pieces are left out.
    virtual void BuildShapes(const Transform::Affine& toBody, std::vector<Shape>& out) const = 0;
    // Subclasses call this after any change of their geometry.
    void GeometryChanged();

    // Helpers for subclasses.
    static float RadiusScale(const Transform::Affine& m);
    // Appends a polygon piece if it is a usable convex polygon (area and edges not vanishing).
    static void AddPolygon(std::vector<Shape>& out, const Vec2* points, int count, float skin);
    static void AddCircle(std::vector<Shape>& out, Vec2 centre, float radius);
    static void AddEdge(std::vector<Shape>& out, Vec2 a, Vec2 b, float skin);
    static float DefaultSkin();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Enter();
    void Leave();
    Rigidbody* FindRigidbody() const;
    Transform::Affine ComputeFrame() const;
    // Rebuilds the fixtures from the current geometry; in place when the pieces still match (so that
    // running contacts carry on), always anew when `fresh`.
    void Rebuild(bool fresh);
    void CreateFixtures(const std::vector<Shape>& shapes);
    bool UpdateInPlace(const std::vector<Shape>& shapes);
    void DestroyFixtures();
    b2Body* TargetBody() const;
    // Sleeping bodies do not notice shapes that come, go or move: wake the ones concerned.
    void WakeTouching();
    void WakeOverlapping();
    static std::vector<Shape>& Scratch();

    Rigidbody* rigidbody_ = nullptr;
    b2Body* staticBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    BodyPlacement placement_;    // static body only
    Transform::Affine frame_{};  // toBody used for the current fixtures
    std::uint64_t serial_ = 0;
    int layer_ = 0;
    bool inWorld_ = false;
    bool onBodyObject_ = true;  // on the body's own object (or static): frame_ is just the scale
    bool trigger_ = false;
    bool usedByEffector_ = false;
    PhysicsMaterial material_;
    Vec2 offset_{};
};

}  // namespace engine
