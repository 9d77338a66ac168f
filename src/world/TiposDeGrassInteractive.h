#pragma once
// A grass tuft type: its picture and the size of the trigger that senses what passes through it. A data
// asset owned by the content registry; the sprite belongs to the sprite cache.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class TiposDeGrassInteractive : public engine::Asset {
  public:
    const engine::Sprite* sprite = nullptr;
    engine::Vec2 sizeBoxCollider{1, 1};
    // Authored beside the fields above: the drawn size of the tuft at scale 1.
    engine::Vec2 tamanoSprite{1.2f, 0.8f};
};

}  // namespace Juego1
