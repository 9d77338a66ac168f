#pragma once
// The menu scene's entry to the powers shop: builds the current game's shop on its first frame and
// opens it from the main menu's powers button.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Juego1 {

class MenuUIPoderesSO;
class UIMenu;

class UIMenuPoderes : public engine::Component {
  public:
    engine::GameObject* _menuPrincipal = nullptr;  // hidden while the shop is open
    engine::GameObject* _tiendaJuegos = nullptr;   // the shops are built under it
    MenuUIPoderesSO* menuUIPoderesSO = nullptr;    // authored asset; outlives the scene
    UIMenu* _uiMenu = nullptr;                     // the back key closes the shop (optional)

    void Start() override;
    // The shop built in this scene dies with it: the assets forget it.
    void OnDestroy() override;
    // The main menu's powers button: the main menu hides, the shop shows.
    void BotonComprarPoderes();
    // The back key on the open shop: as its exit button, back to the main menu.
    void CerrarTienda();
};

}  // namespace Juego1
