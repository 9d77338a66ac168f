#pragma once
// A water area: a trigger tagged "Water" (blocks, enemies, characters, bombs and projectiles each have
// their own water rule) drawn as a translucent body with two wave strips rolling along its surface. The
// water builder places and sizes it; Entrada starts the waves.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace Juego1 {

class Agua : public engine::Component {
  public:
    engine::BoxCollider* _boxCollider = nullptr;  // trigger, tagged "Water"
    engine::SpriteRenderer* _cuerpo = nullptr;
    engine::SpriteRenderer* _olaDelante = nullptr;  // on a child each, so each can roll
    engine::SpriteRenderer* _olaDetras = nullptr;

    // Sized to `tamano` (width, depth) with the waves rolling along its top edge.
    void Entrada(engine::Vec2 tamano);

    static constexpr float kAlturaOla = 0.4f;     // drawn height of a wave strip
    static constexpr float kRecorridoOla = 0.3f;  // how far a strip rolls each way
    static constexpr float kPeriodoOla = 2.2f;    // seconds per roll
};

}  // namespace Juego1
