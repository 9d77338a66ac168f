#pragma once
// Ties the in-game score label to ScoreSO and copies the result to the win panel. A game-scene
// component; listed for Next, IReset, Clear and ButtonNext.

#include "core/IListener.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Juego1 {

class ScoreSO;

class HudScore : public engine::Component,
                 public EventosIListener::IListenerNext,
                 public EventosIListener::IListenerReset,
                 public EventosIListener::IListenerClear,
                 public EventosIListener::IListenerButtonNext {
  public:
    engine::Text* _textoScore = nullptr;             // the HUD label
    engine::Text* _textoScoreMenuGanaste = nullptr;  // the win panel's label; optional
    ScoreSO* _scoreSO = nullptr;                     // authored asset; outlives the scene

    // Hands the label to the score and starts it.
    void Start() override;
    void Next() override { Resetear(); }
    void IReset() override { Resetear(); }
    // The asset must keep no reference into the closing scene.
    void Clear() override;
    // The win panel shows the HUD's text.
    void ButtonNext() override;

  private:
    void Resetear();
};

}  // namespace Juego1
