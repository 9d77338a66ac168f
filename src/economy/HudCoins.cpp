/*
 * Copies the wallet's coin and diamond amounts into their labels and brings the coin bar in when
 * the next button is pressed. Start readies the coin asset and two paused icon pulses; ButtonNext
 * resets that asset before handing it the coin icon.
 */
#include "economy/HudCoins.h"

#include <string>

#include "core/IdsTweens.h"
#include "economy/DatosSO.h"
#include "economy/HudCoinsSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Juego1 {

namespace {

// Two yoyo loops of 0.1 s go up to 1.1 and back, so the icon ends at its starting scale, even
// while game time stands still.
engine::Tween Pulso(engine::Transform& icono, int id) {
    return engine::Tweens::Scale(icono, 1.1f, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUnscaled()
        .SetId(id)
        .SetAutoKill(false)
        .Pause();
}

}  // namespace

void HudCoins::OnDestroy() {
    // A newer instance may already be registered, and its pointer must survive.
    if (hudCoins == this) hudCoins = nullptr;
}

void HudCoins::Start() {
    if (_activarHudCoinsSO && _hudCoinsSo) _hudCoinsSo->InitCoins(_hudCoinsPadre);
    ActualizarTextos();
    if (_imagenCoin) _tweenCoins = Pulso(_imagenCoin->transform(), kIdTweenCoins);
    if (_imagenDiamantes) _tweenDiamantes = Pulso(_imagenDiamantes->transform(), kIdTweenDiamantes);
}

void HudCoins::ActualizarTextos() {
    const Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    if (_coinsText) _coinsText->SetText(std::to_string(wallet->Data1().Coins()));
    if (_diamanteText) _diamanteText->SetText(std::to_string(wallet->Data1().Diamantes()));
}

void HudCoins::ActivarHudCoinsPadre(bool activar) {
    if (_hudCoinsPadre) _hudCoinsPadre->gameObject().SetActive(activar);
}

void HudCoins::ButtonNext() {
    if (!_activarHudCoinsSO || !_hudCoinsSo || !_hudCoinsSo->ActivateCoins()) return;
    _hudCoinsSo->ResetearCoinsRect();
    ActivarHudCoinsPadre(true);
    if (!_hudCoins) {
        _hudCoinsSo->CoinsRectEstrellas(_imagenCoin ? &_imagenCoin->transform() : nullptr);
        return;
    }
    // A bar 80 units high starts at y 80 and slides to 0; CoinsRectEstrellas waits for the slide's
    // end, or runs at once without a bar.
    _hudCoins->SetAnchoredPositionY(_hudCoins->LocalRect().height);
    engine::TweenAnchorPosY(*_hudCoins, 0.f, kDuracionBarra).OnComplete([this] {
        _hudCoinsSo->CoinsRectEstrellas(_imagenCoin ? &_imagenCoin->transform() : nullptr);
    });
}

}  // namespace Juego1
