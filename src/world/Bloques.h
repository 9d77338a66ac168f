#pragma once
// A destructible block of a level structure. Its type (BloquesSo) gives its looks, colliders and break
// threshold; the block builder places it, sets its joint and type, and calls Entrada / Salida. Each
// contact is judged alone by its squared relative speed: hard enough and the block breaks (score, sound,
// debris, mission count), softer and it cracks or only comes loose from its joint.
//
// Every reference is set on the template (Plantillas.h) except bloquesSo, which the builder sets; the
// pool coordinator and the score keeper are assets that outlive the block. The debris burst is the
// block's own child while idle: a break leaves it playing where the block was until the next
// DesactivarComponentes takes it back.

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class CircleCollider;
class FrictionJoint;
class HingeJoint;
class KinematicPath;
class ParticleSystem;
class PolygonCollider;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class BloquesSo;
class IPuntuacion;
class ObjectPoolingSo;

// What one contact of squared relative speed s does to a movable block of threshold `umbral`.
struct ReaccionBloque {
    bool romper = false;         // breaks
    bool mostrarDano = false;    // shows the damaged look
    bool soltarJunta = false;    // its joint is disabled
    bool sonidoImpacto = false;  // the impact sound plays (in play mode)
};
ReaccionBloque ReaccionContacto(float s, float umbral);

class Bloques : public engine::Component {
  public:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::PolygonCollider* _polygonCollider = nullptr;
    engine::CircleCollider* _circleCollider = nullptr;
    engine::BoxCollider* _boxCollider = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // debris burst with the block's own picture
    engine::FrictionJoint* frictionJoint2D = nullptr;
    engine::Rigidbody* rb = nullptr;
    BloquesSo* bloquesSo = nullptr;
    ObjectPoolingSo* objectPoolingSo = nullptr;  // optional: splashes
    IPuntuacion* scoreSO = nullptr;              // optional
    engine::Transform* _transform = nullptr;
    // Chips thrown with the burst, the type's debris sprite; a child of _particula. Optional.
    engine::ParticleSystem* _particulaEscombro = nullptr;
    // The pin it may turn about and the path it may move along (the builder switches them on).
    engine::HingeJoint* _bisagra = nullptr;
    engine::KinematicPath* _camino = nullptr;

    // Prepares the block for its type: normal look, the type's colliders, its body type and mass.
    // Called by the builder after it has activated the block.
    void Entrada();
    // Makes the block inert and frees its joint from the other body. Called before deactivation.
    void Salida();
    void DesactivarComponentes();
    void TipoDeColider();
    void BloquesExplosion();

    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void SoltarJunta();
};

}  // namespace Juego1
