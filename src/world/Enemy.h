#pragma once
// An enemy: a level is won when none is left. It dies once, from one contact of squared relative speed
// above 7, from the level's bounds, water, a blast or a character's ability 5; then it bursts, shows the
// points it gave in a rising label, adds them to the score, leaves the enemy builder's parent object and
// lets the level flow test for the win. While alive it blinks.
//
// Every reference is set on the template (Plantillas.h) except tiposDeEnemigosSo, which the builder sets.
// The score keeper and the level flow are reached through IPuntuacion and EstadoPartida's
// uIVerificarVictoria; both may be missing (the step is skipped). A light contact (7 or less) has no effect.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CircleCollider;
class ParticleSystem;
class PolygonCollider;
class Rigidbody;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

namespace Juego1 {

class IPuntuacion;
class TiposDeEnemigosSo;

// Whether one contact of squared relative speed s kills an enemy.
constexpr bool ContactoMata(float s) {
    return s > 7.f;
}

class Enemy : public engine::Component {
  public:
    engine::Rigidbody* _rb = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;      // body
    engine::SpriteRenderer* _spriteRendererOjos = nullptr;  // eyes, over the body
    engine::SpriteRenderer* _spriteRenderRamo = nullptr;    // accessory
    engine::CircleCollider* _circleCollider2D = nullptr;
    engine::PolygonCollider* _polygonCollider2D = nullptr;
    engine::ParticleSystem* _particula = nullptr;  // death burst, a child of the enemy
    engine::TextLabel* _etiquetaPuntos = nullptr;  // floating score label, a child of the enemy
    engine::TextLabel* _sombraPuntos = nullptr;    // its drop shadow, a child of the label; optional
    IPuntuacion* _scoreSO = nullptr;
    TiposDeEnemigosSo* tiposDeEnemigosSo = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Sequence _secuencia;  // the blink loop, from entry to death
    bool _colisionado = false;    // alive and able to die; cleared at death so that death happens once

    // Brings the enemy to life for its type. Called by the builder before it activates the enemy.
    void Entrada();
    // Makes the enemy inert: no colliders, no burst, a sleeping kinematic body.
    void DesactivarComponentes();
    void Salida() { DesactivarComponentes(); }
    void ActivarComponentes();
    // Eyes picture = spriteEnemigos[a].
    void CambiarSprite(int a);
    // Death; does nothing when already dead.
    void Enemigo();

    // The burst waits switched off until a death.
    void Start() override;
    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The label rises by this much while it grows to kEscalaEtiqueta, then fades.
    static constexpr float kSubidaEtiqueta = 3.f;
    static constexpr float kEscalaEtiqueta = 1.5f;
    // A glyph's advance in ems, for the width a label takes (bold digits).
    static constexpr float kAnchoGlifo = 0.62f;

  private:
    // Where the label of this death starts: above every label still rising or showing that it would
    // otherwise cross, so that labels of kills close in time and place stay apart.
    // The labels showing are EstadoPartida's etiquetasVisibles.
    engine::Vec3 LugarEtiqueta(engine::Vec3 deseado, float ancho, float alto) const;
};

}  // namespace Juego1
