#pragma once
// What the engine's joints share: a joint ties this object's Rigidbody to a connected one (or to the
// world when none is connected). The two joined bodies do not collide with each other. Needs a Rigidbody
// on its object when it is enabled; the joint exists while the component is enabled on an active object,
// and is built at the start of the next step, where both bodies stand then. If the connected body's
// object is deactivated the joint rests; if it is destroyed the joint holds against the world.

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

class b2Body;
class b2Joint;

namespace engine {

class Rigidbody;

class Joint : public Component {
  public:
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody* body);

    // Engine internals: the world builds requested joints before a step; a body of the joint was
    // destroyed and took the joint with it.
    void Build();
    void ForgetJoint() { joint_ = nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The Box2D joint between the two bodies, placed as they stand now; `a` is this object's body.
    virtual b2Joint* Create(b2Body* a, b2Body* b) = 0;
    // A setting that only a new joint can take: built again at the next step.
    void Rebuild();

    b2Joint* joint_ = nullptr;

  private:
    void DestroyJoint();

    bool live_ = false;  // between OnEnable and OnDisable
    ObjectRef<Rigidbody> connected_;
};

}  // namespace engine
