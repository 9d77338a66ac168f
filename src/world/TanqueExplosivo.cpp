/*
 * Carries a tank from ready, through one explosion, to switched off. A hard contact or an ability
 * 5 trigger leads to Tanque, which swaps the solid box for the blast circle and starts two tweens
 * on the object; the longer one ends in DesactivarSceneObject, which is also the way out for a
 * tank that leaves the bounds. The box collider's enabled flag doubles as the "not yet burst"
 * state: Entrada sets it, and the other two clear it.
 */
#include "world/TanqueExplosivo.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/TagManager.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicPath.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "world/IEfectosCamara.h"
#include "world/IMisionSumar.h"

namespace Juego1 {

namespace {

constexpr engine::Color kBlanco{1, 1, 1, 1};

}  // namespace

// Does not restore the body type: Tanque and DesactivarSceneObject both leave it kinematic, so the
// builder's setting has to be in place before the check at the end, which wakes only a body that
// can fall.
void TanqueExplosivo::Entrada() {
    // The swell of an earlier explosion may still be running: it must not switch this entry off.
    engine::Tweens::Kill(gameObject());
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(true);
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    _spriteRenderer->SetColor(kBlanco);
    _particulaExplosion->SetActive(false);
    _transform->SetLocalScale({1, 1, 1});
    if (!_rb->IsKinematic()) _rb->WakeUp();
}

void TanqueExplosivo::Tanque() {
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kExplosion);
    _spriteRenderer->SetEnabled(false);
    _boxCollider2D->SetEnabled(false);
    engine::CircleCollider* area = _collider2d;
    // The last explosion left the radius at its full size, so it goes back to 0 before the circle
    // is enabled; otherwise a reused tank would push at full reach from the first step.
    area->SetRadius(0.f);
    area->SetEnabled(true);
    _pointEffector2D->SetEnabled(true);
    // The blast stays where the tank burst.
    if (_camino) _camino->SetEnabled(false);
    // Gravity and the blast's own push no longer move the body while the burst plays.
    _rb->SetBodyType(engine::BodyType::Kinematic);
    Misiones();
    _rb->Sleep();
    // Linear growth: halfway, at 0.1 s, the radius is 0.75. Being tied to the object, this tween
    // is also stopped by the Kill in Entrada.
    engine::Tweens::To(
        gameObject(), [area] { return area->Radius(); }, [area](float r) { area->SetRadius(r); },
        kRadioExplosion, kDuracionExplosion)
        .SetEase(engine::Ease::Linear)
        .OnComplete([area] { area->SetEnabled(false); });
    _transform->SetLocalEulerAngles({0, 0, 0});
    _particulaExplosion->SetActive(true);
    engine::Tweens::Scale(*_transform, kEscalaFinal, kDuracionHinchado)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { DesactivarSceneObject(); });
    if (IEfectosCamara* c = EstadoPartida::Actual().efectosCamara) {
        c->Shake();
        c->EfectoTiempo();
    } else {
        AudioManagerSO::TweenAudioEfecto();
    }
}

// Can run in any state, even twice. The box stays off, so only Entrada makes the tank explosive
// again.
void TanqueExplosivo::DesactivarSceneObject() {
    _spriteRenderer->SetEnabled(true);
    _boxCollider2D->SetEnabled(false);
    _rb->SetBodyType(engine::BodyType::Kinematic);
    _rb->Sleep();
    _collider2d->SetEnabled(false);
    _pointEffector2D->SetEnabled(false);
    _transform->SetLocalScale({1, 1, 1});
    _particulaExplosion->SetActive(false);
    if (_camino) _camino->SetEnabled(false);
    gameObject().SetActive(false);
}

void TanqueExplosivo::Misiones() {
    if (misionesSo) misionesSo->MisionSumar(_index, _id);
}

const engine::Sprite* TanqueExplosivo::TipoDeSprite() const {
    return _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
}

void TanqueExplosivo::OnCollisionStart(const engine::Collision& collision) {
    // Contacts raised in the same step as the one that set it off find the tank already gone.
    if (_boxCollider2D->Enabled() && ContactoExplota(collision.relativeVelocity.SqrLength())) Tanque();
}

void TanqueExplosivo::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(TagManager::TAG_LIMITES)) {
        DesactivarSceneObject();
        return;
    }
    // The box check keeps a second ability trigger from restarting an explosion under way.
    if (o.CompareTag(TagManager::TAG_HABILIDAD5) && _boxCollider2D->Enabled()) Tanque();
}

}  // namespace Juego1
