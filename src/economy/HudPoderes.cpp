/*
 * Drives the powers bar with a single tween, played forward to show the bar and backwards to hide
 * it, while the flags decide which buttons may be pressed. IStart builds that tween, so it has to
 * run before any slide.
 */
#include "economy/HudPoderes.h"

#include "core/IdsTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Juego1 {

void HudPoderes::OnDestroy() {
    if (hudPoderes == this) hudPoderes = nullptr;
}

void HudPoderes::IStart() {
    poderesActivados = {};
    ActivarDesactivarBotonesPoderes(false);
    // The tween outlives its own completion, so a second IStart has to kill it or two would move
    // the same bar.
    _tweenHudPoderes.Kill();
    if (!_hudPoderes) return;
    _tweenHudPoderes =
        engine::TweenAnchorPosY(*_hudPoderes, 0.f, 0.3f).SetId(kIdTweenPoderes).SetAutoKill(false).Pause();
}

void HudPoderes::Resetear() {
    poderesActivados = {};
    // Rewind jumps to the hidden position at once, where PlayBackwards would slide there.
    _tweenHudPoderes.Rewind();
}

void HudPoderes::Next() {
    Resetear();
}

void HudPoderes::IReset() {
    Resetear();
    ActivarDesactivarBotonesPoderes(false);
}

void HudPoderes::ButtonNext() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

void HudPoderes::ActivarDesactivarBotonesPoderes(bool activar) {
    for (size_t i = 0; i < _botonesPoder.size(); ++i)
        if (_botonesPoder[i]) _botonesPoder[i]->SetInteractable(activar && !poderesActivados[i]);
}

void HudPoderes::HudPoderesAnimacionArriba() {
    ActivarDesactivarBotonesPoderes(true);
    _tweenHudPoderes.PlayForward();
}

void HudPoderes::HudPoderesAnimacionAbajo() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

}  // namespace Juego1
