/*
 * Keeps the coin and diamond labels in step with the wallet while payouts are still flying across
 * the screen. Payouts enter the wallet first, and counters of icons in flight are then subtracted
 * from what the labels show, so the animation never decides how much is owned. In a win,
 * PagarVictoria must run before ButtonNext, which holds back the amount already paid; landings
 * then release it one at a time, and Next or IReset drops whatever is left.
 */
#include "hud/HudCoins.h"

#include <algorithm>
#include <string>

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "core/TipoDeJuego.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "hud/HudCoinsSO.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

namespace {

// Two yoyo loops make one beat, up to 1.1 and back in 0.2 s. Without auto-kill the finished tween
// survives, so each later pulse can restart it.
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
    // Cleared only if still ours: another instance may have registered itself since, and its
    // pointer must stay.
    if (EstadoPartida::Actual().hudCoins == this) EstadoPartida::Actual().hudCoins = nullptr;
    if (EstadoPartida::Actual().mostrarMonedas == this) EstadoPartida::Actual().mostrarMonedas = nullptr;
}

void HudCoins::Start() {
    if (_activarHudCoinsSO && _hudCoinsSo) _hudCoinsSo->InitCoins(_hudCoinsPadre);
    ActualizarTextos();
    if (_imagenCoin) _tweenCoins = Pulso(_imagenCoin->transform(), kIdTweenCoins);
    if (_imagenDiamantes) _tweenDiamantes = Pulso(_imagenDiamantes->transform(), kIdTweenDiamantes);
}

// Opens no transaction of its own: the win settlement wraps this call in one, together with the
// best score.
void HudCoins::PagarVictoria() {
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    wallet->Data1().SumarCoins(BandasScore::Coins(ScoreSO::Score()));
    DatosSO::GuardarDatos1();
    if (EstadoPartida::Actual().hudCoins) EstadoPartida::Actual().hudCoins->ActualizarTextos();
}

void HudCoins::PagarCoins(int cantidad) {
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    {
        TransaccionGuardado pago;
        wallet->Data1().SumarCoins(cantidad);
        DatosSO::GuardarDatos1();
        if (!pago.Confirmar()) return;  // undone: the counters show what is on disk
    }
    if (EstadoPartida::Actual().hudCoins) {
        EstadoPartida::Actual().hudCoins->ActualizarTextos();
        EstadoPartida::Actual().hudCoins->AnimacionCoins();
    }
    AudioManagerSO::AudiosUI(2);
}

void HudCoins::ActualizarTextos() {
    const Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    // With 56 coins in the wallet and 6 in flight the label reads 50, then 51 after the first
    // landing.
    if (_coinsText) _coinsText->SetText(std::to_string(wallet->Data1().Coins() - _monedasEnVuelo));
    if (_diamanteText)
        _diamanteText->SetText(std::to_string(wallet->Data1().Diamantes() - _diamantesEnVuelo));
}

void HudCoins::ActivarHudCoinsPadre(bool activar) {
    if (_hudCoinsPadre) _hudCoinsPadre->gameObject().SetActive(activar);
}

void HudCoins::MonedaAterrizada() {
    // Stops at zero, since a landing after OcultarPago cleared the count would otherwise make the
    // label exceed the wallet.
    _monedasEnVuelo = std::max(_monedasEnVuelo - 1, 0);
    ActualizarTextos();
    AnimacionCoins();
}

void HudCoins::DiamanteEnVuelo() {
    ++_diamantesEnVuelo;
    ActualizarTextos();
}

void HudCoins::DiamanteAterrizado() {
    _diamantesEnVuelo = std::max(_diamantesEnVuelo - 1, 0);
    ActualizarTextos();
    AnimacionDiamantes();
}

void HudCoins::OcultarPago() {
    _monedasEnVuelo = 0;
    _diamantesEnVuelo = 0;
    ActualizarTextos();
    ActivarHudCoinsPadre(false);
}

void HudCoins::ButtonNext() {
    if (!_activarHudCoinsSO || !_hudCoinsSo || !_hudCoinsSo->ActivateCoins()) return;
    // A level of one's own paid nothing: no coins to give back, no wallet to bring in.
    if (LevelManagerSO::EsNivelPropio(TipoDeJuego::TipoDeJuegoIndex())) return;
    _hudCoinsSo->ResetearCoinsRect();
    // The payout is in the wallet already; the counter gives it back one coin per landing.
    _monedasEnVuelo =
        std::min(BandasScore::Coins(ScoreSO::Score()), static_cast<int>(_hudCoinsSo->_coinsRect.size()));
    ActualizarTextos();
    ActivarHudCoinsPadre(true);
    if (!_hudCoins) {
        _hudCoinsSo->CoinsRectEstrellas(_imagenCoin ? &_imagenCoin->transform() : nullptr);
        return;
    }
    // Starts one bar height above its rest position; the coins wait for the slide to finish, so
    // their target icon is in place.
    _hudCoins->SetAnchoredPositionY(_hudCoins->LocalRect().height);
    engine::TweenAnchorPosY(*_hudCoins, 0.f, kDuracionBarra).OnComplete([this] {
        _hudCoinsSo->CoinsRectEstrellas(_imagenCoin ? &_imagenCoin->transform() : nullptr);
    });
}

}  // namespace Juego1
