#pragma once
// The enemy counter of the game scene's HUD: how many enemies of the level are still alive. It starts
// from the level's enemy count on the first frame, a restart and a new level, and drops by one with a
// pulse at each death. Listed for Next and IReset.

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace Juego1 {

class HudEnemigos : public engine::Component,
                    public EventosIListener::IListenerNext,
                    public EventosIListener::IListenerReset {
  public:
    engine::Text* _textoCantidadEnemigos = nullptr;
    int _cantidadRestantesEnemigos = 0;
    engine::Tween _tweenEnemigosTextos;  // the label's pulse, id 5

    void Start() override;
    void Next() override { Contar(); }
    void IReset() override { Contar(); }
    // One enemy fewer.
    void RestarEnemigos();

    static constexpr int kIdTweenEnemigos = 5;

  private:
    void Contar();
    void Mostrar();
};

}  // namespace Juego1
