#pragma once
// A 2D physics body on a GameObject. Colliders on the object and its descendants (down to the next
// Rigidbody) are attached to it; colliders with no Rigidbody above them are static.
//
// The body follows the object's Transform: moving the Transform (position or z rotation, world space)
// teleports the body before the next step and wakes it; after each step a moving body writes its
// placement back.
// The body exists while the component is enabled on an active object; deactivating the object takes
// the body out of the world with its velocity kept, reactivating puts it back where the Transform is.
//
// Mass is explicit: SetMass sets it whatever the colliders are, and it survives collider changes. The
// centre of mass is the body origin unless set; the rotational inertia comes from the colliders' shapes
// scaled to the mass. Angles in degrees, angular velocity in degrees per second.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyPlacement.h"

class b2Body;

namespace engine {

class Collider;
class FrictionJoint;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    BodyType Type() const { return type_; }
    // Dynamic bodies obey gravity, forces and contacts; kinematic ones move with their velocity only;
    // static ones do not move. The velocity is kept across the switch unless keepVelocity is false (a
    // static body has none).
    void SetBodyType(BodyType type, bool keepVelocity = true);
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 Velocity() const;
    // Wakes the body when the velocity is not zero.
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Forces act during the next step only; impulses change the velocity at once. Both wake the body and
    // do nothing on kinematic and static bodies. A point is in world space.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);

    float Mass() const { return mass_; }
    void SetMass(float mass);  // clamped to at least 0.0001
    // In the body's local space.
    Vec2 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vec2 local);

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // Puts the body to sleep and zeroes its velocity; a velocity, an impulse or a contact wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Touching another dynamic body now (switching this body off would wake it).
    bool TouchesDynamicBody() const;

    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Damping of linear and angular velocity, per second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Continuous collision against other moving bodies too (always on against static ones): for fast,
    // small bodies that could pass through thin ones in one step.
    bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);

    // Placement of the body in the world as the solver sees it.
    Vec2 Position() const;
    float Rotation() const;
    // Velocity of the body's material at a world point (linear plus the angular contribution).
    Vec2 PointVelocity(Vec2 worldPoint) const;

    // Engine internals (colliders, joints and the world use these).
    b2Body* Body();  // created on first use
    b2Body* ExistingBody() const { return body_; }
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void RefreshMass();
    // Follows moves, scale and layer of the object. True when the object's own change mark covers all
    // this follows (a root object without colliders below it): until it is set again, no need to look.
    bool SyncFromTransform();
    void WriteBackTransform();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void CreateBody();
    void DestroyBody();
    void AdoptColliders(GameObject& object);

    static constexpr std::size_t kReservedColliders = 4;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1.f;
    Vec2 centerOfMass_{};
    float gravityScale_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    BodyPlacement placement_;
    // Layer and scale of the object when its colliders last followed them: most steps change neither,
    // and then the colliders on this object need no visit.
    int syncedLayer_ = -1;
    Vec2 syncedScale_{};
    int childColliders_ = 0;  // attached colliders on descendants, visited every step
};

}  // namespace engine
