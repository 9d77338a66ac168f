#pragma once
// The map screen of a game's menu scene: builds the page of map buttons on creation (counting the
// stars, so the main menu's total is ready before any first frame), opens from the main menu, pages
// with its arrows and goes back to the main menu. Its destruction drops the assets' references into
// the scene.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Juego1 {

class MenuUIMapasNivelesSO;

class UIMenuMapas : public engine::Component {
  public:
    engine::Button* _botonAtrasMapas = nullptr;
    engine::Button* _botonAdelanteMapas = nullptr;
    engine::Button* _botonAtras = nullptr;
    engine::GameObject* _menuPrincipal = nullptr;
    engine::GameObject* _tiendaShop = nullptr;
    engine::GameObject* _menuNivelesMapas = nullptr;  // this screen
    engine::GameObject* _menuNiveles = nullptr;       // the level screen
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;
    // Called with the chosen map when one is chosen (the level screen shows its scenery).
    std::function<void()> _eventos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the map screen on page 0.
    void ActualizarIniciar();
    void BotonAtras();
    void BotonAtrasMapas();
    void BotonAdelanteMapas();

  private:
    bool HayPaginas() const;
    void ReiniciarFlechas();
};

}  // namespace Juego1
