#pragma once
// One game's powers shop (a data asset of the run): the templates it is built from, the sprites it shows
// per power type, and the shop the current scene built from them. The menu scene builds it inside a
// hidden container of its own; the game scene builds it straight under the powers bar's shop panel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Template.h"
#include "hud/IActualizarPoderes.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Juego1 {

class UIPoderes;

class MenuUIPoderesJuegosSO : public engine::Asset, public IActualizarPoderes {
  public:
    engine::Template _prefapMenuUIPoderes;  // the shop; its root carries a UIPoderes
    engine::Template _prefapParent;         // the menu scene's container of the shop
    std::string _nombreParent = "TiendaPoderesJuego";
    // Icon and pack background by power type.
    std::vector<const engine::Sprite*> spritesUIPoderes;
    std::vector<const engine::Sprite*> spritesFondosUIPoderes;

    // What the current scene built (nullptr until then and after Clear).
    engine::GameObject* parentTiendaPoderes = nullptr;
    UIPoderes* uIPoderes = nullptr;

    // Menu scene: the container under `parentTiendaJuegos`, hidden, with the shop in it; leaving the
    // shop hides the container and shows `menuPrincipal` again.
    void Init(engine::GameObject& parentTiendaJuegos, engine::GameObject& menuPrincipal);
    // Game scene: the shop straight under `parentTiendaJuegos`; leaving is the caller's to bind.
    void Init(engine::GameObject& parentTiendaJuegos);
    void Clear();
    // A pass or mission reward paid a pack of power `index`: the built shop's count label follows.
    void ActualizarTextos(int index) override;

  private:
    UIPoderes* ConstruirTienda(engine::GameObject& padre);
};

// The shared shop asset: the current game's MenuUIPoderesJuegosSO, by TipoDeJuego index.
class MenuUIPoderesSO : public engine::Asset {
  public:
    std::vector<MenuUIPoderesJuegosSO*> _menuUIPoderesJuegosSo;

    void Init(engine::GameObject& parentTiendaJuegos, engine::GameObject& menuPrincipal);
    void Clear();
    // The current game's built container (nullptr when that game has no shop asset or none is built).
    engine::GameObject* GetParentTiendaPoderes() const;

  private:
    MenuUIPoderesJuegosSO* Actual() const;
};

}  // namespace Juego1
