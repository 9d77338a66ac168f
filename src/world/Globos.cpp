/*
 * Takes a pooled balloon from ready to popped and off again. Entrada restores what a pop changed,
 * and the solid capsule and the trigger capsule both lead to Explosion. That hides the balloon and
 * shows its burst, and Desactivar switches the whole object off later.
 */
#include "world/Globos.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/GlobosSo.h"

namespace Juego1 {

namespace {

constexpr float kSujecion = 1000000.f;  // joint force and torque that keep the balloon where it was put

}  // namespace

void Globos::Start() {
    _particulaGlobo->gameObject().SetActive(false);
}

// Needs globosSo to be set already, as the sprite, size and burst picture are read from it.
// Clearing _reventado is what lets a reused balloon pop again.
void Globos::Entrada() {
    _reventado = false;
    _capsuleCollider2D->SetEnabled(true);
    _capsuleCollider2DTrigger->SetEnabled(true);
    _frictionJoint2D->SetMaxForce(kSujecion);
    _frictionJoint2D->SetMaxTorque(kSujecion);
    _frictionJoint2D->SetEnabled(true);
    _transform->SetLocalEulerAngles({0, 0, 0});
    _particulaGlobo->gameObject().SetActive(false);
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->SetSprite(globosSo->spriteGlobo);
    _spriteRenderer->SetSize(globosSo->tamanoSprite);
    _particulaGlobo->SetSprite(globosSo->spriteParticula);
}

void Globos::Explosion() {
    // Two events of the same step (the solid capsule and the trigger) must pop it once.
    if (_reventado) return;
    _reventado = true;
    if (globosSo) globosSo->Misiones();
    // Only the colliders and the picture go off now. The burst is a child of this object, so
    // switching the object off here would hide it too; Desactivar does that after 1.5 s.
    _capsuleCollider2D->SetEnabled(false);
    _capsuleCollider2DTrigger->SetEnabled(false);
    _spriteRenderer->SetEnabled(false);
    _particulaGlobo->gameObject().SetActive(true);
    StartRoutine(Desactivar());
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kGlobo);
}

engine::Routine Globos::Desactivar() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    gameObject().SetActive(false);
}

void Globos::OnCollisionStart(const engine::Collision& collision) {
    // Squared speed is enough for the test: a relative velocity of (1, 0) gives 1 and pops, (0.5,
    // 0.5) gives 0.5 and doesn't.
    if (ContactoRevienta(collision.relativeVelocity.SqrLength())) Explosion();
}

// Speed plays no part here: the tag alone decides, so even a slow character pops it.
void Globos::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(TagManager::TAG_EXPLOSIONES) || o.CompareTag(TagManager::TAG_HABILIDAD5) ||
        o.CompareTag(TagManager::TAG_PERSONAJE))
        Explosion();
}

}  // namespace Juego1
