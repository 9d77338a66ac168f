#pragma once
// A collectible type: its picture and the trigger shape that senses what touches it. A data asset owned
// by the content registry; the sprite belongs to the sprite cache.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class ObjectosExtrasSo : public engine::Asset {
  public:
    const engine::Sprite* spriteBase = nullptr;
    bool circleColider = true;
    float circleColiderSize = 0.3f;
    bool boxColider = false;
    engine::Vec2 boxColiderSize{0.6f, 0.6f};
    // Authored beside the fields above: the drawn size of the collectible at scale 1.
    engine::Vec2 tamanoSprite{0.8f, 0.8f};
};

}  // namespace Juego1
