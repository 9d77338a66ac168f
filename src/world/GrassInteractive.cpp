/*
 * Filters trigger contacts by tag, then swaps the tuft for its burst, which must leave the tuft
 * before the tuft goes inactive.
 */
#include "world/GrassInteractive.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Juego1 {

void GrassInteractive::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag(TagManager::TAG_PERSONAJE) || o.CompareTag(TagManager::TAG_EXPLOSIONES) ||
        o.CompareTag(TagManager::TAG_HABILIDAD5))
        Estallar();
}

void GrassInteractive::Estallar() {
    engine::GameObject& burst = particula->gameObject();
    // Switched off first so that the later activation is a fresh start, even if the burst is still
    // out from an earlier use.
    burst.SetActive(false);
    burst.transform().SetParent(_transform, false);
    burst.transform().SetLocalPosition({0, 0, 0});
    const engine::Color tinte = _spriteRenderer->GetColor();
    particula->settings().startColor = tinte;
    particula->settings().startColor2 = tinte;
    // Detached with its world position kept; as a child it would vanish with the tuft below.
    burst.transform().SetParent(nullptr, true);
    burst.SetActive(true);
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kHierba);
    gameObject().SetActive(false);
}

}  // namespace Juego1
