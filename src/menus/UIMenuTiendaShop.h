#pragma once
// The coin shop of a game's menu scene: six offers that turn diamonds into coins, and a rewarded advert
// for 50 coins. Opening it closes every other screen of the menu; its back button returns to the main
// menu. Offers the wallet cannot pay are shown greyed (a press still does nothing).

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Juego1 {

class UIMenuTiendaShop : public engine::Component {
  public:
    static constexpr std::array<int, 6> _precioCoins{100, 250, 500, 750, 1700, 4200};
    static constexpr std::array<int, 6> _preciosCoinsDiamantes{50, 100, 150, 250, 500, 1200};
    static constexpr engine::Color _colorNormal{1, 1, 1, 1};
    static constexpr engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1};

    engine::GameObject* _menuPrincipal = nullptr;
    engine::GameObject* _tiendaMonedas = nullptr;  // this screen
    engine::GameObject* _menuOpciones = nullptr;
    // Other screens of the menu that the shop closes (pass, upgrades, missions, powers shop); optional.
    std::vector<engine::GameObject*> _otrasPantallas;
    engine::Button* _botonComprarCoins = nullptr;  // elsewhere in the menu: opens the shop
    engine::Button* _botonMonedas = nullptr;       // the shop's coin tab
    engine::Image* _imageMoneda = nullptr;
    engine::GameObject* _tiendaCambioCoins = nullptr;  // the exchange panel
    engine::Button* _botonRecompensa = nullptr;
    engine::Button* _botonAtras = nullptr;
    std::array<engine::Button*, 6> _botonesOfertas{};  // bound to ComprarCoins(0..5)

    void Start() override;
    void Update() override;

    void AbrirTienda();
    void ComprarCoins(int index);
    void BotonAtras();

  private:
    void Grises();
    int _diamantesVistos = -1;
};

}  // namespace Juego1
