#pragma once
// The parts of one level button (a component on the level-button template), filled by MenuUINivelesSO.

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Juego1 {

class BotonNiveles : public engine::Component {
  public:
    engine::Image* spriteBoton = nullptr;      // the button's face
    engine::Image* spriteEstrellas = nullptr;  // the star rating
    engine::Button* boton = nullptr;
    engine::GameObject* block = nullptr;  // the lock
    engine::GameObject* fondoEstrellas = nullptr;
    engine::Text* textoNivel = nullptr;
    engine::Text* textoColeccionables = nullptr;
};

}  // namespace Juego1
