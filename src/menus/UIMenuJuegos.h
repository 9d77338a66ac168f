#pragma once
// The main menu's mascot (it hops, turns and blinks on a 1.5 s loop) and the game's star total against
// the most stars its maps hold.

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Juego1 {

class MenuUIMapasNivelesSO;
class PoolPersonajeSO;

class UIMenuJuegos : public engine::Component {
  public:
    engine::Image* _personajeImage = nullptr;
    engine::Image* _personajeImageOjos = nullptr;
    engine::Text* _textoEstrellasTotales = nullptr;
    engine::Slider* _sliderEstrellas = nullptr;
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;
    const PoolPersonajeSO* _personajes = nullptr;  // the mascot's eye sprites

    // Degrees the mascot leans at the top of its hop (and back upright as it lands).
    static constexpr float kInclinacion = 12.f;

    void Start() override;

  private:
    void Animacion();
    void Estrellas();
    engine::Sequence _secuencia;
};

}  // namespace Juego1
