#pragma once
// The in-game powers bar, as far as the slingshot and the characters need it: the three power flags and
// the bar's two slides with its buttons. Buying, spending and the in-level shop are not here yet.
// A game-scene component; listed for IStart, Next, IReset and ButtonNext.

#include <array>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Juego1 {

class HudPoderes : public engine::Component,
                   public EventosIListener::IListenerStart,
                   public EventosIListener::IListenerNext,
                   public EventosIListener::IListenerReset,
                   public EventosIListener::IListenerButtonNext {
  public:
    static inline HudPoderes* hudPoderes = nullptr;

    // Power i is active now: 0 the aiming laser, 1 the big character, 2 low gravity.
    std::array<bool, 3> poderesActivados{};
    std::array<engine::Button*, 3> _botonesPoder{};  // by power index; optional
    engine::RectTransform* _hudPoderes = nullptr;    // the bar; its authored position is the hidden one
    engine::Tween _tweenHudPoderes;                  // the bar's slide in (id 8)

    void Awake() override { hudPoderes = this; }
    void OnDestroy() override;

    // Every flag off, every button off, the slide built.
    void IStart() override;
    void Next() override;
    void IReset() override;
    void ButtonNext() override;

    // Power button i is interactable exactly when `activar` and power i is not active.
    void ActivarDesactivarBotonesPoderes(bool activar);
    // Buttons on and the bar slides in.
    void HudPoderesAnimacionArriba();
    // Buttons off and the bar slides away.
    void HudPoderesAnimacionAbajo();

  private:
    void Resetear();
};

}  // namespace Juego1
