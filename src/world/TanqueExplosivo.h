#pragma once
// An explosive tank: a hit of squared relative speed above 2.5, or a character's ability 5, blows it up
// once. The blast is its own trigger circle growing from radius 0 to 1.5 in 0.2 s with a point effector
// pushing bodies away (the object is tagged "Explosiones", so enemies, balloons and grass caught in it go
// too); the tank swells and is switched off after 1.5 s. It counts for the missions and never scores. A
// tank that leaves the level's bounds is switched off without exploding.
//
// Every reference is set on the template (Plantillas.h), which builds the explosion effect switched off;
// the builder sets the body's kinematic flag.

#include "core/IListener.h"
#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class CircleCollider;
class GameObject;
class KinematicPath;
class PointEffector;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class IMisionSumar;

// Whether one contact of squared relative speed s blows a tank up.
constexpr bool ContactoExplota(float s) {
    return s > 2.5f;
}

class TanqueExplosivo : public engine::Component, public EventosIListener::IListenerMisionesSo {
  public:
    engine::CircleCollider* _collider2d = nullptr;  // the blast area, a trigger used by the effector
    engine::BoxCollider* _boxCollider2D = nullptr;  // the solid tank
    engine::PointEffector* _pointEffector2D = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::GameObject* _particulaExplosion = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Rigidbody* _rb = nullptr;
    engine::KinematicPath* _camino = nullptr;  // optional: the path the builder may set it on
    IMisionSumar* misionesSo = nullptr;        // optional; outlives the tank
    int _index = 0;
    int _id = 0;

    // Ready to be hit. Called by the builder before it activates the tank.
    void Entrada();
    // The explosion.
    void Tanque();
    // Back to its resting look, inert, and switched off.
    void DesactivarSceneObject();
    void Salida() { DesactivarSceneObject(); }

    void Misiones() override;
    const engine::Sprite* TipoDeSprite() const override;
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }

    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr float kRadioExplosion = 1.5f;
    static constexpr float kDuracionExplosion = 0.2f;
    static constexpr float kEscalaFinal = 1.5f;
    static constexpr float kDuracionHinchado = 1.5f;
};

}  // namespace Juego1
