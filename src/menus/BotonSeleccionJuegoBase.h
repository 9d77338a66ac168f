#pragma once
// A game button of scene 0: sets the current game, loads that game's records on its first choice in the
// run, and moves to the game's menu scene (an authored index).

#include "core/TipoDeJuego.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace Juego1 {

class BotonSeleccionJuegoBase : public engine::Component {
  public:
    engine::Button* _botonSeleccionJuego = nullptr;
    int _sceneIndex = 0;
    TipoDeJuegoEnum _tipoDeJuegoEnum = TipoDeJuegoEnum::Juego1;

    void Start() override;
    void Accion();
};

class BotonSeleccionJuego1 : public BotonSeleccionJuegoBase {};
class BotonSeleccionJuego2 : public BotonSeleccionJuegoBase {};

}  // namespace Juego1
