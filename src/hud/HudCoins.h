#pragma once
// The wallet bar: coin and diamond counters with pulsing icons. One in every scene that shows the
// wallet; in the game scene it also slides in at a win and receives the flying payout coins.
// Listed for ButtonNext, Next and IReset.

#include "core/EstadoPartida.h"
#include "core/IListener.h"
#include "economy/IMostrarMonedas.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Juego1 {

class HudCoinsSO;

class HudCoins : public engine::Component,
                 public IMostrarMonedas,
                 public EventosIListener::IListenerButtonNext,
                 public EventosIListener::IListenerNext,
                 public EventosIListener::IListenerReset {
  public:
    // The instance created last is EstadoPartida's hudCoins; every wallet change elsewhere refreshes the
    // counters through it.

    engine::Text* _coinsText = nullptr;
    engine::Text* _diamanteText = nullptr;
    engine::Image* _imagenCoin = nullptr;             // pulses; the payout coins fly to it
    engine::Image* _imagenDiamantes = nullptr;        // pulses; flying diamonds fly to it
    engine::RectTransform* _hudCoinsPadre = nullptr;  // the game scene's bar and flying coins; hidden in play
    engine::RectTransform* _hudCoins = nullptr;       // the bar that slides in at a win
    bool _activarHudCoinsSO = false;                  // this scene uses the flying icons
    HudCoinsSO* _hudCoinsSo = nullptr;                // authored asset; outlives the scene
    // The pulses (ids 6 and 7), on unscaled time so they play while the time scale is 0. Callers may
    // restart them directly.
    engine::Tween _tweenCoins;
    engine::Tween _tweenDiamantes;

    void Awake() override {
        EstadoPartida::Actual().hudCoins = this;
        EstadoPartida::Actual().mostrarMonedas = this;
    }
    void OnDestroy() override;
    // Makes the flying coins (if used), shows the wallet and builds the pulses.
    void Start() override;
    // The picture of the win payout (already in the wallet, see PagarVictoria): the bar slides in over
    // 0.3 s, then the coins fly and the counter counts up as each one lands. A level of one's own pays
    // nothing and shows none of it.
    void ButtonNext() override;
    void Next() override { OcultarPago(); }
    void IReset() override { OcultarPago(); }

    // A won level's whole payout, 1, 3 or 6 coins by the score bands, goes into the wallet and its file
    // at once when the win is settled: leaving or restarting during the flying coins loses nothing.
    static void PagarVictoria();
    // A wallet change outside the win (the advert reward): coins added, the counters refreshed, the
    // coin pulse restarted, the wallet written and UI sound 2 played.
    static void PagarCoins(int cantidad);

    // The two labels show the wallet (less the coins and diamonds still in the air).
    void ActualizarTextos() override;
    // A payout coin has landed on the bar: the counter shows it with a pulse.
    void MonedaAterrizada();
    // A diamond already in the wallet takes off towards the bar: the counter leaves it out until it lands,
    // then shows it with a pulse.
    void DiamanteEnVuelo();
    void DiamanteAterrizado();
    void AnimacionCoins() { _tweenCoins.Restart(); }
    void AnimacionDiamantes() { _tweenDiamantes.Restart(); }
    // Shows or hides the bar's parent; for authored bindings.
    void ActivarHudCoinsPadre(bool activar);

  private:
    void OcultarPago();
    int _monedasEnVuelo = 0;    // payout coins already in the wallet that the counter does not show yet
    int _diamantesEnVuelo = 0;  // the same for diamonds

  public:
    static constexpr float kDuracionBarra = 0.3f;
};

}  // namespace Juego1
