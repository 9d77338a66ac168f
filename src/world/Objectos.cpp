/*
 * Keeps a reusable thrown body in step with its flight: enabling it undoes what the last flight
 * changed, and contacts then take away its trail, its mass and its one splash. Leaving the level
 * switches the object off, which leads to OnDisable and parks the body until the next throw.
 */
#include "world/Objectos.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "world/ObjectPoolingSo.h"

namespace Juego1 {

namespace {

constexpr float kContactoFuerte2 = 2.3f;  // squared relative speed that knocks the trail off
// Squared, so it compares with SqrLength without a root: a splash needs a speed of at least 5.
constexpr float kVelocidadAgua2 = 25.f;
constexpr float kMasaEnAgua = 0.3f;

}  // namespace

void Objectos::OnEnable() {
    if (_rb) {
        // Undoes the Kinematic type set by OnDisable; the mass below undoes the drop to 0.3 made
        // in water.
        _rb->SetBodyType(engine::BodyType::Dynamic);
        _rb->SetMass(1.f);
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    if (_trailRenderer) _trailRenderer->SetEmitting(true);
    _desactivarWater = true;
}

void Objectos::OnDisable() {
    if (!_rb) return;
    _rb->Sleep();
    _rb->SetBodyType(engine::BodyType::Kinematic);
}

void Objectos::OnCollisionStart(const engine::Collision& collision) {
    if (_trailRenderer && _trailRenderer->Emitting() &&
        collision.relativeVelocity.SqrLength() > kContactoFuerte2)
        _trailRenderer->SetEmitting(false);
}

void Objectos::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& otro = other.gameObject();
    if (otro.CompareTag(TagManager::TAG_LIMITES)) {
        gameObject().SetActive(false);
        return;
    }
    if (!otro.CompareTag(TagManager::TAG_WATER)) return;
    if (_rb) _rb->SetMass(kMasaEnAgua);
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    // Lighter mass and trail loss apply to any water entry, but a slow one returns here with the
    // flag still set, so a faster entry later in the flight can still splash.
    if (!_rb || _rb->Velocity().SqrLength() < kVelocidadAgua2 || !_desactivarWater) return;
    _desactivarWater = false;
    if (_objectPoolingSo) _objectPoolingSo->SpawnParticulas(transform().LocalPosition().xy());
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kAgua);
}

}  // namespace Juego1
