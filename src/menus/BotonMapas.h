#pragma once
// The parts of one map button (a component on the map-button template), filled by MenuUIMapasSO.

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Juego1 {

class BotonMapas : public engine::Component {
  public:
    engine::Image* imageUIEnemigo = nullptr;  // the mascot's body
    engine::Image* imageUIEnemigoOjos = nullptr;
    engine::Image* imageUIEnemigoRamo = nullptr;
    engine::Image* grassUI = nullptr;
    engine::Image* imageFondo = nullptr;  // the map's scenery in the card's window
    engine::Slider* sliderEstrellas = nullptr;
    engine::Slider* sliderColeccionables = nullptr;
    engine::Slider* sliderBlock = nullptr;
    engine::GameObject* block = nullptr;                    // shown while the map is locked
    engine::GameObject* estrellasYColeccionable = nullptr;  // shown while it is open
    engine::Text* textStarts = nullptr;
    engine::Text* textStartsBlock = nullptr;
    engine::Text* textoColeccionables = nullptr;
    engine::Button* boton = nullptr;
};

}  // namespace Juego1
