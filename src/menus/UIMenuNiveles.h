#pragma once
// The level screen of a game's menu scene: builds the page of level buttons on creation, pages with its
// arrows through the chosen map's levels and goes back to the map screen.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Juego1 {

class MenuUIMapasNivelesSO;

class UIMenuNiveles : public engine::Component {
  public:
    engine::Button* _botonAtrasNiveles = nullptr;
    engine::Button* _botonAdelanteNiveles = nullptr;
    engine::Button* _botonAtras = nullptr;
    engine::GameObject* _menuNivelesMapas = nullptr;  // the map screen
    engine::GameObject* _menuNiveles = nullptr;       // this screen
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;
    std::function<void()> _eventos;  // called on Back (the level screen's scenery resets)

    void Awake() override;
    void Start() override;

    void BotonAtras();
    void BotonAtrasNiveles();
    void BotonAdelanteNiveles();

  private:
    bool HayPaginas() const;
    void ReiniciarFlechas();
};

}  // namespace Juego1
