#pragma once
// The battle-pass screen of a game's menu scene: the ladder five levels a page, the free and the
// premium reward of each level with a claim button for every reached, unclaimed one, the experience
// bar, and the badge with the number of rewards waiting (it sits on the entry button, outside the
// screen). Sits on an object that is active from the menu's start, so the badge is counted at once;
// the screen itself is the `_menuPaseDeBatalla` object it shows and hides.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Juego1 {

struct ContenedorDatos;
class Data2;
class PaseDeBatallaSo;
struct ListaPaseDeBatalla;

class PaseDeBatalla : public engine::Component {
  public:
    static constexpr int kSlots = 5;

    // One track's objects per visible slot.
    struct Pista {
        std::array<engine::RectTransform*, kSlots> _botonesReclamar{};
        std::array<engine::Image*, kSlots> _imageCheck{};
        std::array<engine::Image*, kSlots> _casillas{};       // box frame
        std::array<engine::Image*, kSlots> _casillasImage{};  // box content: the reward's sprite
        std::array<engine::GameObject*, kSlots> _block{};     // lock
        std::array<engine::Text*, kSlots> _textosCantidad{};
    };

    std::array<engine::Text*, kSlots> _textoNivelesPaseBatalla{};
    std::array<engine::Image*, kSlots> _escudosNiveles{};
    Pista _gratis;
    Pista _pago;
    engine::Slider* _sliderNivelPaseDeBatalla = nullptr;  // joins the page's five shields
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::Slider* _sliderNivelFill = nullptr;  // experience bar
    engine::Text* _textoNivel = nullptr;
    engine::Text* _textoExperiencia = nullptr;
    engine::RectTransform* _rectBotonPlayGame1 = nullptr;  // optional: pulses
    engine::Image* _imageMensajeReclamar = nullptr;        // badge
    engine::Text* _textoCantidadReclamar = nullptr;
    engine::GameObject* _menuPaseDeBatalla = nullptr;   // the screen
    engine::GameObject* _menuPrincipal = nullptr;       // optional: hidden while the screen is open
    const ContenedorDatos* _contenedorDatos = nullptr;  // authored; outlives the scene
    PaseDeBatallaSo* _paseDeBatallaSo = nullptr;        // the current game's pass
    std::string _carpetaAssets;                         // where the reward sprites are
    engine::Tween _tweenMensajeReclamar;
    static constexpr engine::Color _colorNormal{1, 1, 1, 1};
    static constexpr engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1};
    static constexpr std::array<float, 5> _indexSliderFill{0.f, 0.25f, 0.5f, 0.75f, 1.f};
    int _indexPagina = 0;  // reward index of the page's first slot, a multiple of 5

    // Page buttons, pulses, then page, experience bar and badge.
    void Start() override;

    // Claim slot `index` (0 .. 4) of the free / premium track: pays a reached, unclaimed reward once.
    void ActivarRecompensaGratis(int index);
    void ActivarRecompensaPago(int index);
    // Both tracks, level labels and shields, the page slider.
    void ActualizarPaseDeBatalla();
    // The entry button: the screen opens (the main menu hides); UI sound 0.
    void BotonAbrir();
    // The close button: the screen closes (the main menu shows), the badge is recounted; UI sound 1.
    void Botonsalir();
    // The page buttons: -5 / +5.
    void CambiarPagina(int delta);

  private:
    enum class Estado { Reclamable, Reclamado, Bloqueado };
    void ActualizarPista(Pista& pista, int slot, const ListaPaseDeBatalla* r, Estado estado);
    void Activar(Pista& pista, bool gratis, int index);
    void MostrarReclamado(Pista& pista, int slot);
    void ActualizarExperiencia();
    void MensajeReclamar();
    const engine::Sprite* SpriteRecompensa(int tipo) const;
    Data2* Progreso() const;
};

}  // namespace Juego1
