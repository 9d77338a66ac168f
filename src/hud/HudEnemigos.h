#pragma once
// The enemy counter of the game scene's HUD: how many enemies of the level are still alive. It starts
// from the level's enemy count on the first frame, a restart and a new level, and drops by one with a
// pulse at each death. Its picture is the level's own enemy (the type it fields most, the first listed
// of equals). Listed for Next and IReset.

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Juego1 {

class TiposDeEnemigosSo;

class HudEnemigos : public engine::Component,
                    public EventosIListener::IListenerNext,
                    public EventosIListener::IListenerReset {
  public:
    engine::Text* _textoCantidadEnemigos = nullptr;
    // Optional: the counter's enemy body and eyes, and the enemy type table they come from.
    engine::Image* _imagenEnemigo = nullptr;
    engine::Image* _imagenOjosEnemigo = nullptr;
    const std::vector<TiposDeEnemigosSo*>* _tiposDeEnemigos = nullptr;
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
    void MostrarTipo(const std::vector<int>& tipos);
    std::vector<int> _tipos;  // the level's enemy types, kept between restarts
};

}  // namespace Juego1
