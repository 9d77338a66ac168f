#pragma once
// The bomb of ability 2: dropped by the character queue, it falls trailing and explodes on its first
// contact into a growing blast that pushes bodies away, then vanishes. A game-scene component on each
// pooled bomb.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CircleCollider;
class GameObject;
class PointEffector;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class ObjectPoolingSo;

class ExplosionHabilidad2 : public engine::Component {
  public:
    // Parts of the bomb template.
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::Rigidbody* _rb = nullptr;
    engine::CircleCollider* _col = nullptr;  // solid while falling, the blast area afterwards
    engine::PointEffector* _pointEffector2D = nullptr;
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::Transform* _transform = nullptr;
    ObjectPoolingSo* _objectPoolingSo = nullptr;  // authored asset, for splashes; optional
    engine::GameObject* _particulaExplosion = nullptr;

    void Start() override;
    // Called by the queue once the bomb is placed and active: it starts falling.
    void Lanzar();
    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr float kRadioBomba = 0.4f;
    static constexpr float kRadioExplosion = 2.5f;

  private:
    void Explotar();
    engine::Routine Desactivar();
};

}  // namespace Juego1
