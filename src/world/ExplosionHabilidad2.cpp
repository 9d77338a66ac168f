/*
 * Takes one pooled bomb through its flight and blast, with the collider's trigger flag as the
 * state: solid while falling, trigger once exploded. Lanzar puts back what an earlier blast
 * changed on the parts, so a reused bomb starts solid and visible. The first solid contact leads
 * to Explotar, which starts both the growing blast and the routine that switches the object off.
 */
#include "world/ExplosionHabilidad2.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "world/IEfectosCamara.h"
#include "world/IPoderesActivos.h"
#include "world/ObjectPoolingSo.h"

namespace Juego1 {

namespace {

// Squared, to compare with SqrLength without a root: the bomb needs a speed of at least 3 to
// splash.
constexpr float kVelocidadSalpicadura2 = 9.f;

}  // namespace

void ExplosionHabilidad2::Start() {
    Mostrar(_particulaExplosion, false);
}

void ExplosionHabilidad2::Lanzar() {
    if (_rb) {
        _rb->Sleep();
        _rb->SetBodyType(engine::BodyType::Dynamic);
    }
    if (_col) {
        _col->SetTrigger(false);
        // The last blast left the radius grown and the collider disabled, so both are set again
        // here.
        _col->SetRadius(kRadioBomba);
        _col->SetUsedByEffector(false);
        _col->SetEnabled(true);
    }
    if (_pointEffector2D) _pointEffector2D->SetEnabled(false);
    if (_trailRenderer) _trailRenderer->SetEmitting(true);
    Mostrar(_particulaExplosion, false);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
    const IPoderesActivos* poderes = EstadoPartida::Actual().poderesActivos;
    const float s = poderes && poderes->PoderActivo(1) ? 1.3f : 1.f;
    transform().SetLocalScale({s, s, 0.f});
    transform().SetLocalEulerAngles({0, 0, 15.f});
    // Comes after the switch to Dynamic, since a kinematic body would not respond to the impulse.
    if (_rb) _rb->AddForce({-3.f, -25.f}, engine::ForceMode::Impulse);
}

void ExplosionHabilidad2::OnCollisionStart(const engine::Collision&) {
    // Contacts raised in the same step as the first one find the blast already a trigger.
    if (!_col || _col->IsTrigger()) return;
    Explotar();
}

// Needs _col, which OnCollisionStart has checked before calling.
void ExplosionHabilidad2::Explotar() {
    if (_rb) {
        _rb->Sleep();
        _rb->SetBodyType(engine::BodyType::Kinematic);
    }
    engine::CircleCollider* col = _col;
    col->SetTrigger(true);
    col->SetRadius(0.f);
    // The radius grows evenly from 0, reaching 1.25 after 0.25 s and 2.5 after 0.5 s; then the
    // collider goes off and the blast stops reaching bodies.
    engine::Tweens::To(
        gameObject(), [col] { return col->Radius(); }, [col](float r) { col->SetRadius(r); }, kRadioExplosion,
        0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([col] { col->SetEnabled(false); });
    col->SetUsedByEffector(true);
    if (_pointEffector2D) _pointEffector2D->SetEnabled(true);
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    Mostrar(_particulaExplosion, true);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    transform().SetLocalEulerAngles({0, 0, 0});
    // Outlasts the radius tween by a second, so the particles stay visible after the push has
    // ended.
    StartRoutine(Desactivar());
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kExplosion);
    if (IEfectosCamara* c = EstadoPartida::Actual().efectosCamara) {
        c->Shake();
        c->EfectoTiempo();
    } else {
        AudioManagerSO::TweenAudioEfecto();
    }
}

engine::Routine ExplosionHabilidad2::Desactivar() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    gameObject().SetActive(false);
}

// The level bounds switch the bomb off at once, with no blast. Water only ends the trail and plays
// the sound, and the bomb stays active. A splash also needs speed: velocity (-1, -3) gives 10 and
// splashes, (0, -2) gives 4 and does not.
void ExplosionHabilidad2::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& otro = other.gameObject();
    if (otro.CompareTag(TagManager::TAG_LIMITES)) {
        gameObject().SetActive(false);
        return;
    }
    if (!otro.CompareTag(TagManager::TAG_WATER)) return;
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kExplosion);
    if (_rb && _rb->Velocity().SqrLength() >= kVelocidadSalpicadura2 && _objectPoolingSo)
        _objectPoolingSo->SpawnParticulas(transform().LocalPosition().xy());
}

}  // namespace Juego1
