#pragma once
// The upgrades screen of a game's menu scene: one tab pages through the character types and raises the
// shown character's level, the other raises the slingshot's. Levels run 1 to 4, each step is paid in
// coins, and the levels are stored in the current game's progress record at once. A character's level
// sets its mass in flight, the slingshot's its full-pull speed, from the next level played.

#include <array>
#include <string>

#include "core/EstadoPartida.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Juego1 {

class PoolPersonajeSO;
struct ContenedorDatos;

class MejorasUI : public engine::Component {
  public:
    static constexpr int kNivelMaximo = 4;
    // The coins of the step up from level l, at entry l - 1.
    static constexpr std::array<int, 3> _precios{100, 200, 300};
    static constexpr std::array<const char*, 3> _preciosTextos{"100", "200", "300"};
    static constexpr const char* kTextoMaximo = "mejoras.maximo";  // the key of the top level's mark
    static constexpr engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.f};

    // Character tab (authored, each optional).
    engine::Image* _imagePersonaje = nullptr;
    engine::Image* _imagePersonajeOjos = nullptr;
    engine::Slider* _sliderNivelPersonaje = nullptr;
    engine::Text* _textoNivelPersonaje = nullptr;
    engine::Text* _textoPrecioPersonaje = nullptr;
    engine::Button* _botonMejoraPersonaje = nullptr;
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::GameObject* _panelPersonaje = nullptr;
    // Slingshot tab.
    engine::Image* _imageHonda = nullptr;
    engine::Slider* _sliderNivelHonda = nullptr;
    engine::Text* _textoNivelHonda = nullptr;
    engine::Text* _textoPrecioHonda = nullptr;
    engine::Button* _botonMejoraHonda = nullptr;
    engine::GameObject* _panelHonda = nullptr;
    // Tab switch.
    engine::Button* _botonSeleccionHonda = nullptr;
    engine::Button* _botonSeleccionPersonajes = nullptr;
    engine::Image* _iconoBotonHonda = nullptr;
    engine::Image* _iconoBotonPersonajes = nullptr;
    // Authored assets; they outlive the scene.
    const ContenedorDatos* _contenedorDatos = nullptr;  // level numbers as text
    PoolPersonajeSO* _personaje = nullptr;              // character types and their menu sprites

    // The character tab current on its first page, the animations built, both tabs drawn.
    void Start() override;

    // Button handlers.
    void BotonAtras();
    void BotonAdelante();
    void BotonMejoraPersonaje();
    void BotonMejoraHonda();
    void BotonSeleccion();

    int IndexPagina() const { return _indexPagina; }

  private:
    void Animaciones();
    void Pagina();
    void DatosHonda();
    void Paginar(int paso);
    void Dibujar(int nivel, engine::Slider* slider, engine::Text* textoNivel, engine::Text* textoPrecio,
                 engine::Button* boton) const;
    // Raises `nivel` by one when it is below 4 and the coins reach the step's price; true when bought.
    bool Comprar(int& nivel);
    int* NivelPersonaje();
    void ReiniciarOjos();

    int _indexPagina = 0;
    engine::Sequence _secuenciaPersonaje;
    engine::Tween _tweenBotonSeleccionHonda;
    engine::Tween _tweenBotonSeleccionPersonaje;
};

// Pulses the upgrades screen's two pictures.
class SistemaMejoras : public engine::Component {
  public:
    engine::Image* imagePersonajeMejora = nullptr;
    engine::RectTransform* hondaUI = nullptr;

    void Awake() override { EstadoPartida::Actual().sistemaMejoras = this; }
    void OnDestroy() override {
        if (EstadoPartida::Actual().sistemaMejoras == this) EstadoPartida::Actual().sistemaMejoras = nullptr;
    }
    void Start() override;
};

}  // namespace Juego1
