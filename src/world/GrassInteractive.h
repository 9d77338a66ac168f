#pragma once
// An interactive grass tuft: a character, a blast or a character's ability 5 passing through its trigger
// bursts it into bits of its own tint and switches it off. Plain blocks and anything untagged pass
// without effect. The builder sets its sprite, tint, rotation and trigger size; it has no entry step.

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class GrassInteractive : public engine::Component {
  public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::BoxCollider* _boxCollider2D = nullptr;  // trigger
    engine::Transform* _transform = nullptr;
    engine::ParticleSystem* particula = nullptr;  // the burst, a child of the tuft while idle

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void Estallar();
};

}  // namespace Juego1
