/*
 * Runs one pickup from being armed to being switched off. Entrada clears what an earlier pickup
 * left behind and starts two endless tweens, a pulse on the root and a turn on the glow. A trigger
 * contact leads to Explosion, which counts the item, starts the effects and lets the end of the
 * glow's fade deactivate the object. In _colisionado, true means ready to be taken.
 */
#include "world/ObjectosExtras.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "world/IContarColeccionable.h"
#include "world/ObjectosExtrasSo.h"

namespace Juego1 {

namespace {

constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr float kDuracionPulso = 0.7f;
constexpr float kDuracionGiro = 7.f;
constexpr float kDuracionEncoger = 0.5f;
constexpr float kDuracionDesvanecer = 1.f;

}  // namespace

void ObjectosExtras::Entrada() {
    // The fade of an earlier pickup may still be running on the glow.
    engine::Tweens::Kill(gameObject());
    // That fade ends in DesactivarSceneObject, so left alive it could switch off a collectible
    // that has just been armed again.
    engine::Tweens::Kill(_spriteRendererEfecto->gameObject());
    _colisionado = true;
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetColor(kBlanco);
    _spriteRendererEfecto->SetColor(kBlanco);
    _transform->SetLocalScale({1, 1, 1});
    _spriteRenderer->SetSprite(objectosExtrasSo->spriteBase);
    _spriteRenderer->SetSize(objectosExtrasSo->tamanoSprite);
    _particula->SetActive(false);
    TipoDeColider();
    _transform->SetLocalScale({kEscalaPulsoMin, kEscalaPulsoMin, 1});
    engine::Tweens::Scale(*_transform, {kEscalaPulsoMax, kEscalaPulsoMax, 1}, kDuracionPulso)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    engine::Transform& brillo = _spriteRendererEfecto->transform();
    brillo.SetLocalEulerAngles({0, 0, 0});
    // 0 and 360 degrees look the same, so the restart shows no jump, and the linear ease keeps the
    // speed even across it.
    engine::Tweens::LocalRotate(brillo, {0, 0, 360}, kDuracionGiro, engine::RotateMode::Literal)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart);
}

void ObjectosExtras::TipoDeColider() {
    const ObjectosExtrasSo& t = *objectosExtrasSo;
    _circleCollider->SetEnabled(t.circleColider);
    _circleCollider->SetRadius(t.circleColiderSize);
    _boxCollider->SetEnabled(t.boxColider);
    _boxCollider->SetSize(t.boxColiderSize);
}

void ObjectosExtras::Explosion() {
    if (!_colisionado || !EstadoJuegos::ModoEnJuego()) return;
    // Cleared before the effects start, so a further contact during the fade stops at the check
    // above.
    _colisionado = false;
    _circleCollider->SetEnabled(false);
    _boxCollider->SetEnabled(false);
    engine::Tweens::Kill(gameObject());
    // Without a counter the pickup still plays out, uncounted.
    if (IContarColeccionable* flujo = EstadoPartida::Actual().contarColeccionable)
        flujo->ContarColeccionable(carameloColeccion);
    AudioManagerSO::AudioEfectos(SonidoEfecto::kColeccionable);
    engine::Tweens::Scale(*_transform, 1.f, kDuracionEncoger);
    _spriteRenderer->SetEnabled(false);
    engine::SpriteRenderer* brillo = _spriteRendererEfecto;
    // Only alpha changes, down to 0 in 1 second; this outlasts the 0.5 second scale tween, so the
    // object goes off after both.
    engine::Tweens::To(
        brillo->gameObject(), [brillo] { return brillo->GetColor().a; },
        [brillo](float a) {
            engine::Color c = brillo->GetColor();
            c.a = a;
            brillo->SetColor(c);
        },
        0.f, kDuracionDesvanecer)
        .OnComplete([this] { DesactivarSceneObject(); });
    _particula->SetActive(true);
}

void ObjectosExtras::DesactivarSceneObject() {
    gameObject().SetActive(false);
}

void ObjectosExtras::OnTriggerEnter(engine::Collider&) {
    Explosion();
}

}  // namespace Juego1
