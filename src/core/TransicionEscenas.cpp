/*
 * Slides a panel over the screen, requests the scene load once it has covered, then slides it away
 * and hides the canvas. The overlay registers itself in the current EstadoPartida and persists, so
 * the second slide can outlive the old scene.
 */
#include "core/TransicionEscenas.h"

#include "core/EstadoPartida.h"
#include "core/TweenIDSo.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UITweens.h"

namespace Juego1 {

void TransicionEscenas::Awake() {
    EstadoPartida::Actual().transicionEscenas = this;
    gameObject().MarkPersistent();
}

void TransicionEscenas::OnDestroy() {
    // Clears only its own registration, leaving another overlay's in place.
    if (EstadoPartida::Actual().transicionEscenas == this)
        EstadoPartida::Actual().transicionEscenas = nullptr;
}

void TransicionEscenas::TransicionEntrada(int escena) {
    // Must precede the slide below, which it could otherwise kill.
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    if (engine::EventSystem* eventos = engine::EventSystem::Current()) eventos->gameObject().SetActive(false);
    if (_canvas) _canvas->SetActive(true);
    _escenaACargar = escena;
    // Without a panel no tween would ever finish, so the load starts directly.
    if (!_spriteTransicion) {
        Cargar();
        return;
    }
    engine::TweenAnchorPosX(*_spriteTransicion, 0.f, kDuracion)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Cargar(); });
}

void TransicionEscenas::Cargar() {
    engine::World::Get().LoadSceneAsync(_escenaACargar);
    if (!_spriteTransicion) {
        if (_canvas) _canvas->SetActive(false);
        return;
    }
    // Uncovers while the new scene activates: 0.3 s to 0.6 s after the request.
    engine::TweenAnchorPosX(*_spriteTransicion, kPosicionFuera, kDuracion)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kDuracion)
        .OnComplete([this] {
            if (_canvas) _canvas->SetActive(false);
        });
}

}  // namespace Juego1
