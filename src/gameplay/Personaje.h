#pragma once
// One launched character: waits in line hopping, flies into the pouch, is launched, may fire its type's
// ability once with a tap before its first contact, and retires a fixed time later. A game-scene
// component on the character template's root; the character queue owns the instances and sets the type.

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider;
class GameObject;
class ParticleSystem;
class PointEffector;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class ObjectPoolingSo;
class PoolPersonajeSO;
class ScoreSO;

class Personaje : public engine::Component {
  public:
    // Authored parts, all inside the character's template unless said otherwise.
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::SpriteRenderer* _spriteRendererCuerpo = nullptr;
    engine::SpriteRenderer* _spriteRendererOjos = nullptr;
    engine::Rigidbody* _rb = nullptr;
    engine::Transform* _transform = nullptr;
    engine::CircleCollider* _col = nullptr;           // the body
    engine::CircleCollider* _colHabilidad = nullptr;  // takes the ability tap while it is available
    engine::CircleCollider* _colGlobo = nullptr;      // same radius as _col, armed 0.05 s after launch
    engine::PointEffector* _pointEffector = nullptr;  // ability 5's push
    engine::ParticleSystem* _particulasRastreo = nullptr;
    // The ring shown when an ability fires; it is detached and left where it fired.
    engine::Transform* _efectoTransparente = nullptr;
    engine::SpriteRenderer* _efectoTransparenteSpriteRenderer = nullptr;
    engine::GameObject* _particulaExplosionHabilidad5 = nullptr;
    engine::GameObject* _particulaPoder4 = nullptr;  // the low-gravity power's effect
    // Authored assets; they outlive the scene.
    ObjectPoolingSo* _objectPoolingSo = nullptr;  // water splashes; optional
    ScoreSO* _scoreSO = nullptr;
    PoolPersonajeSO* _personajes = nullptr;

    // The type (0-6) for this level, set by the queue. Type k >= 1 has ability k.
    int tipoDePersonaje = 0;

    void Start() override;

    // Back to a clean waiting state, inactive at the origin.
    void ResetearValoresPelota();
    // The waiting hop, with a rhythm of its own.
    void AnimacionPersonajeInicial();
    // Flies into the pouch; on arrival the slingshot becomes pickable.
    void AnimacionPersonaje();
    // Pauses the hop and blink loops.
    void DetenerTweens();
    // Launch with this velocity (not a force); brings the next character.
    void LanzarPersonaje(engine::Vec2 velocity);
    // Retire now, with a puff when it is still visible during play.
    void DesactivarPelota();
    // The eyes sprite of this type at `index` (0-3).
    void CambioDeSprite(int index);

    // The ability tap.
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnCollisionStart(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool ActivableHabilidad() const { return _activableHabilidad; }
    // Its ability was tapped on this flight: its effects and timed removal are running.
    bool HabilidadUsada() const { return _habilidadUsada; }
    // It has touched something since its launch.
    bool Choco() const { return _choco; }

    static constexpr float kRadioCuerpo = 0.51f;
    static constexpr float kEscalaGravedad = 1.5f;

  private:
    void Habilidad();
    void Habilidad1();
    void Habilidad2();
    void Habilidad3();
    void Habilidad4();
    void Habilidad5();
    void Habilidad6();
    void EfectoHabilidad();
    void Burst();
    void Dormir();
    void IniciarRutinaHabilidad();
    bool PoderActivo(int indice) const;
    engine::Routine CorutinaLanzamiento();
    engine::Routine CorutinaHabilidad();

    bool _activableHabilidad = false;
    bool _habilidadUsada = false;
    bool _choco = false;
    engine::Sequence _animacion;   // the waiting hop loop
    engine::Sequence _animacion2;  // the pouch blink loop
    engine::Tween _rotate;
    engine::Tween _scale;
    std::array<float, 4> _nivelPersonajeMasa{1.f, 1.25f, 1.5f, 1.75f};
    std::array<engine::Vec2, 3> _vector2Habilidad3{{{1.f, 0.f}, {0.5f, -1.3f}, {0.5f, 1.3f}}};
};

}  // namespace Juego1
