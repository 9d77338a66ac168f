#pragma once
// A projectile of ability 3: thrown by the character queue, it flies trailing, splashes once into
// water and vanishes at the level bounds. A game-scene component on each pooled projectile.

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class ObjectPoolingSo;

class Objectos : public engine::Component {
  public:
    engine::Rigidbody* _rb = nullptr;
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::Transform* _transform = nullptr;
    ObjectPoolingSo* _objectPoolingSo = nullptr;  // authored asset, for splashes; optional
    bool _desactivarWater = true;                 // a splash may still be made in this flight

    // Activated by the queue: a fresh dynamic flight.
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Juego1
