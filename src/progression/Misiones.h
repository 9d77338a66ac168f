#pragma once
// The missions screen of a game's menu scene: four missions a page, complete and claimed ones first;
// each shows its requirement, its text, and either its progress bar, its reward to claim (with the
// claim button) or the claimed mark; and the badge with the number of rewards waiting (on the entry
// button, outside the screen). Sits on an object that is active from the menu's start, so the badge
// is counted at once; the screen itself is the `_menuMisiones` object it shows and hides.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Juego1 {

class MisionesSo;
struct Quest;

class Misiones : public engine::Component {
  public:
    static constexpr int kSlots = 4;
    template <class T>
    using PorSlot = std::array<T*, kSlots>;

    PorSlot<engine::GameObject> _slots{};  // each slot's root: hidden past the end of the list
    PorSlot<engine::Image> _misionRequerida{};
    PorSlot<engine::Text> _textoTituloRequisito{};
    PorSlot<engine::GameObject> _misionEnProgreso{};
    PorSlot<engine::Slider> _sliderEnProgreso{};
    PorSlot<engine::Text> _textoCantidadMision{};
    PorSlot<engine::Image> _recompensa{};
    PorSlot<engine::Text> _textoCantidadRecompensa{};
    PorSlot<engine::GameObject> _misionAReclamar{};
    PorSlot<engine::Image> _recompensaAReclamar{};
    PorSlot<engine::Text> _textoCantidadAReclamar{};
    PorSlot<engine::GameObject> _reclamado{};
    PorSlot<engine::GameObject> _fondoMisiones{};
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::Image* _imageMensajeReclamar = nullptr;  // badge
    engine::Text* _textoCantidadReclamar = nullptr;
    engine::GameObject* _menuMisiones = nullptr;   // the screen
    engine::GameObject* _menuPrincipal = nullptr;  // optional: hidden while the screen is open
    MisionesSo* _misionesSo = nullptr;             // the current game's missions
    std::string _carpetaAssets;                    // where the requirement and reward sprites are
    engine::Tween _tweenMensajeReclamar;
    int _indexPagina = 0;  // list position of the page's first slot, a multiple of 4

    // Badge pulse, page buttons, then ordering, page and badge.
    void Start() override;

    // Claim slot `index` (0 .. 3): pays a complete, unclaimed mission once, then reorders.
    void BotonReclamar(int index);
    void ActualizarMisiones();
    void CambiarPagina(int delta);
    // The entry button: the screen opens (the main menu hides); UI sound 0.
    void BotonAbrir();
    // The close button: the screen closes (the main menu shows); UI sound 1.
    void BotonSalir();

  private:
    void ActualizarSlot(const Quest& q, int i);
    void MensajeReclamar();
    int Total() const;
    const engine::Sprite* Cargar(const std::string& ruta) const;
};

}  // namespace Juego1
