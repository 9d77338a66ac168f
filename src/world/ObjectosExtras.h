#pragma once
// A collectible (a candy): it pulses with a glow turning behind it until anything enters its trigger in
// play; then it is marked taken for this attempt on the collectible counter (by its index in the level,
// whatever the order of taking), sparkles, shrinks and fades, and switches itself off. It is taken once
// per entry. The builder sets its type and index and calls Entrada; the rest is set on the template.

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
class CircleCollider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class ObjectosExtrasSo;

class ObjectosExtras : public engine::Component {
  public:
    engine::CircleCollider* _circleCollider = nullptr;  // trigger
    engine::BoxCollider* _boxCollider = nullptr;        // trigger
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::SpriteRenderer* _spriteRendererEfecto = nullptr;  // the glow behind, on a child
    engine::GameObject* _particula = nullptr;                 // pickup effect
    ObjectosExtrasSo* objectosExtrasSo = nullptr;
    engine::Transform* _transform = nullptr;
    bool _colisionado = false;  // can still be taken
    int carameloColeccion = 0;  // index in the level's posicionesObjectosExtras

    // Armed and pulsing for its type. Called by the builder before it activates the collectible.
    void Entrada();
    void TipoDeColider();
    // Taking it: only once, and only in play mode.
    void Explosion();
    void DesactivarSceneObject();

    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr float kEscalaPulsoMin = 0.9f;
    static constexpr float kEscalaPulsoMax = 1.1f;
};

}  // namespace Juego1
