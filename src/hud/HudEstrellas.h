#pragma once
// The stars of the win panel: hidden at every level start, popped in one after another when the player
// confirms a won level. A game-scene component; listed for ButtonNext, Next and IReset.

#include <array>

#include "core/IListener.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Juego1 {

class HudEstrellas : public engine::Component,
                     public EventosIListener::IListenerButtonNext,
                     public EventosIListener::IListenerNext,
                     public EventosIListener::IListenerReset {
  public:
    std::array<engine::RectTransform*, 3> _start{};        // the filled stars, on the win panel
    std::array<engine::RectTransform*, 3> _startVacias{};  // the empty stars behind them

    void Start() override { Resetear(); }
    void Next() override { Resetear(); }
    void IReset() override { Resetear(); }
    // Shows 1-3 filled stars by the score bands, each 0.2 s after the previous one.
    void ButtonNext() override;

    static constexpr float kPasoEstrella = 0.2f;
    static constexpr float kDuracionEstrella = 0.7f;

  private:
    void Resetear();
};

}  // namespace Juego1
