/*
 * Runs a level block from placement to destruction. Entrada dresses it from its shared type data
 * and Salida detaches it from other bodies. In between, a contact's squared speed is turned into a
 * reaction that may crack, loosen, break or sound the block, while triggers handle the level
 * limits, water and one ability. Static blocks ignore both contacts and triggers.
 */
#include "world/Bloques.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "economy/IPuntuacion.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/KinematicPath.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BloquesSo.h"
#include "world/ObjectPoolingSo.h"

namespace Juego1 {

namespace {

// These limits are compared with squared speeds, which spares a square root: 9 stands for a speed
// of 3, 25 for 5.
constexpr float kDano = 9;       // above: one contact cracks the block
constexpr float kSoltar = 0.5f;  // above: one contact loosens it
constexpr float kImpacto = 25;   // from here on: the impact sound
constexpr float kAguaSonido = 25;
constexpr float kAguaSalpicadura = 9;

}  // namespace

// The first three outcomes exclude each other, while the sound is decided apart. With umbral 50, s
// = 4 only loosens, s = 16 cracks and loosens, s = 30 also sounds, and s = 60 breaks with the
// sound. An umbral of 9 or less leaves no room for cracking.
ReaccionBloque ReaccionContacto(float s, float umbral) {
    ReaccionBloque r;
    if (s > umbral) {
        r.romper = true;
    } else if (s > kDano) {
        r.mostrarDano = true;
        r.soltarJunta = true;
    } else if (s > kSoltar) {
        r.soltarJunta = true;
    }
    if (s >= kImpacto) {
        r.sonidoImpacto = true;
        r.soltarJunta = true;
    }
    return r;
}

void Bloques::Entrada() {
    _spriteRenderer->SetSprite(bloquesSo->spriteBase);
    _spriteRenderer->SetSize(bloquesSo->tamanoSprite);
    _spriteRenderer->SetEnabled(true);
    // Everything is switched off first, so no collider of an earlier type stays on and the body
    // rests while its shape and mass are set.
    DesactivarComponentes();
    TipoDeColider();
    rb->SetMass(bloquesSo->masa);
    if (bloquesSo->Estatico()) {
        rb->SetBodyType(engine::BodyType::Kinematic);
    } else {
        rb->SetBodyType(engine::BodyType::Dynamic);
        rb->WakeUp();
    }
}

void Bloques::Salida() {
    DesactivarComponentes();
    // Links to other bodies are dropped so that a block out of play holds on to no neighbour. The
    // hinge and the path are optional.
    frictionJoint2D->SetConnectedBody(nullptr);
    if (_bisagra) {
        _bisagra->SetEnabled(false);
        _bisagra->SetConnectedBody(nullptr);
    }
    if (_camino) _camino->SetEnabled(false);
}

// Also undoes what BloquesExplosion does to the debris: it is brought back under the block,
// centred and switched off.
void Bloques::DesactivarComponentes() {
    _polygonCollider->SetEnabled(false);
    _circleCollider->SetEnabled(false);
    _boxCollider->SetEnabled(false);
    engine::GameObject& debris = _particula->gameObject();
    debris.transform().SetParent(_transform, false);
    debris.transform().SetLocalPosition({0, 0, 0});
    debris.SetActive(false);
    rb->SetBodyType(engine::BodyType::Kinematic);
    rb->Sleep();
}

void Bloques::TipoDeColider() {
    const BloquesSo& t = *bloquesSo;
    _polygonCollider->SetEnabled(t.polyColider);
    // Re-giving the same outline would split it into convex pieces again for nothing.
    if (t.polyColider && _polygonCollider->Points() != t.polyColiderSize)
        _polygonCollider->SetPoints(t.polyColiderSize);
    _circleCollider->SetEnabled(t.circleColider);
    if (t.circleColider) _circleCollider->SetRadius(t.circleColiderSize);
    _boxCollider->SetEnabled(t.boxColider);
    if (t.boxColider) {
        _boxCollider->SetSize(t.boxColiderSize);
        _boxCollider->SetEdgeRadius(t.edgeRadius);
    }
}

void Bloques::BloquesExplosion() {
    _spriteRenderer->SetEnabled(false);
    if (EstadoJuegos::ModoEnJuego())
        AudioManagerSO::AudioEfectos(static_cast<int>(bloquesSo->audioexplosion));
    // Must come before the debris is released, since it pulls the debris back and switches it off.
    DesactivarComponentes();
    if (scoreSO) scoreSO->SumarScore(100);
    _particula->SetSprite(_spriteRenderer->GetSprite());
    if (_particulaEscombro) _particulaEscombro->SetSprite(bloquesSo->spriteEscombro);
    engine::GameObject& debris = _particula->gameObject();
    // Detached in place, because as a child it would vanish when the block is deactivated below.
    // It wears the sprite the block last showed, whole or cracked.
    debris.transform().SetParent(nullptr, true);
    debris.SetActive(true);
    bloquesSo->Misiones();
    gameObject().SetActive(false);
}

void Bloques::OnCollisionStart(const engine::Collision& collision) {
    if (!bloquesSo || bloquesSo->Estatico()) return;
    const ReaccionBloque r = ReaccionContacto(collision.relativeVelocity.SqrLength(), bloquesSo->Umbral());
    if (r.romper) {
        BloquesExplosion();
    } else if (r.mostrarDano) {
        _spriteRenderer->SetSprite(bloquesSo->spriteDamage);
    }
    // Runs after a break too, so a hard breaking hit plays the impact sound as well as the
    // explosion's.
    if (r.soltarJunta) SoltarJunta();
    if (r.sonidoImpacto && EstadoJuegos::ModoEnJuego())
        AudioManagerSO::AudioEfectos(static_cast<int>(bloquesSo->audioImpacto));
}

void Bloques::OnTriggerEnter(engine::Collider& other) {
    if (!bloquesSo || bloquesSo->Estatico()) return;
    const engine::GameObject& o = other.gameObject();
    // Leaving the level hides and stops the block without score, debris or missions; the object
    // itself stays active.
    if (o.CompareTag(TagManager::TAG_LIMITES)) {
        _spriteRenderer->SetEnabled(false);
        DesactivarComponentes();
    }
    if (o.CompareTag(TagManager::TAG_WATER)) {
        // Squared speed again: entering at 4 gives 16, enough for a splash but not for the sound.
        const float v = rb->Velocity().SqrLength();
        if (v > kAguaSonido && EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kAgua);
        if (v > kAguaSalpicadura && objectPoolingSo)
            objectPoolingSo->SpawnParticulas(_transform->LocalPosition().xy());
    }
    if (o.CompareTag(TagManager::TAG_HABILIDAD5)) SoltarJunta();
}

// Only the friction joint lets go; a hinge keeps holding. Repeated calls change nothing more.
void Bloques::SoltarJunta() {
    frictionJoint2D->SetEnabled(false);
}

}  // namespace Juego1
