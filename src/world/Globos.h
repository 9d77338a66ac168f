#pragma once
// A balloon: held in the air by its friction joint, it pops at a touch: any contact of squared relative
// speed 1 or more, a character passing through it, a blast or a character's ability 5. A pop counts for
// the missions, plays its burst and sound and switches the balloon off 1.5 s later; it never scores.
//
// Every reference is set on the template (Plantillas.h) except globosSo, which the builder sets.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CapsuleCollider;
class FrictionJoint;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class GlobosSo;

// Whether one contact of squared relative speed s pops a balloon.
constexpr bool ContactoRevienta(float s) {
    return s >= 1.f;
}

class Globos : public engine::Component {
  public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::CapsuleCollider* _capsuleCollider2D = nullptr;         // the solid body
    engine::CapsuleCollider* _capsuleCollider2DTrigger = nullptr;  // senses characters and blasts
    engine::FrictionJoint* _frictionJoint2D = nullptr;
    engine::ParticleSystem* _particulaGlobo = nullptr;  // pop burst, a child of the balloon
    GlobosSo* globosSo = nullptr;
    engine::Transform* _transform = nullptr;

    void Start() override;
    // Ready for its type, held in place. Called by the builder before it activates the balloon.
    void Entrada();
    // The pop; does nothing once popped.
    void Explosion();

    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine Desactivar();
    bool _reventado = false;
};

}  // namespace Juego1
