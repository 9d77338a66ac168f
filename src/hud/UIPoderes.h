#pragma once
// The powers shop: a row of power cards picks the power type on show, four packs of it are sold at fixed
// coin prices, and a label per power type shows how many the player owns in the current game. The same
// panel serves the menu scene and, while play is paused, the game scene.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Juego1 {

class MenuUIPoderesJuegosSO;

class UIPoderes : public engine::Component {
  public:
    static constexpr int kPaquetes = 4;
    // The pack table, by pack button.
    static constexpr std::array<int, kPaquetes> _cantidadComprar{5, 25, 40, 100};
    static constexpr std::array<int, kPaquetes> _precios{100, 250, 500, 1000};
    static constexpr std::array<const char*, kPaquetes> _preciosTextos{"100", "250", "500", "1000"};
    static constexpr engine::Color _colorNormal{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.f};

    // Authored parts of the shop, by pack.
    std::array<engine::Button*, kPaquetes> _botonesCompra{};
    std::array<engine::Image*, kPaquetes> _spriteTipoDePoder{};
    std::array<engine::Image*, kPaquetes> _spritesFondosPoderes{};
    std::array<engine::Text*, kPaquetes> _precioTexto{};
    // By power type (as many as the shop shows, at most the five stored counts).
    std::vector<engine::Text*> _cantidadPoderesTexto;
    std::vector<engine::Button*> _botonesCarta;
    std::vector<engine::Image*> _imageIcono;
    engine::Button* botonSalir = nullptr;  // its handler is registered by whoever builds the shop
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;  // authored asset; outlives the scene

    // First power type, everything refreshed, the buttons bound.
    void Start() override;

    // Back to the first power type and everything refreshed (the in-level shop calls it when it opens).
    void ActualizarTiendaBoton();
    // The owned-count label of power type `index` shows the stored count.
    void ActualizarTextos(int index);
    // Card handler: shows power type `index`.
    void BotonSeleccionPoder(int index);
    // Pack handler: buys pack `index` of the power on show, when the coins reach its price.
    void BotonComprarProducto(int index);

    int IndexPagina() const { return _indexPagina; }

  private:
    void ActualizarPaquetes();
    void ActualizarCartas();
    void ActualizarCantidades();

    int _indexPagina = 0;
};

}  // namespace Juego1
