#pragma once
// An enemy type: its pictures, accessory, burst colour and collider shape. A data asset owned by the
// content registry; the sprites belong to the sprite cache.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class TiposDeEnemigosSo : public engine::Asset {
  public:
    // Entry 0: the body; entries 1 and 2: the two eye pictures the blink alternates between.
    std::vector<const engine::Sprite*> spriteEnemigos{nullptr, nullptr, nullptr};
    const engine::Sprite* spriteRamo = nullptr;  // the accessory
    engine::Vec2 posicionRamo;                   // local position of the accessory
    engine::Color colorExplosion;                // start colour of the death burst
    bool circleCollider2D = true;
    float sizeCircleCollider = 0.5f;
    bool polygonCollider2D = false;
    std::vector<engine::Vec2> sizePoligonCollider2D;
    // Authored beside the fields above: the drawn sizes of the body (and eyes) and of the accessory, in
    // world units at scale 1.
    engine::Vec2 tamanoSprite{1, 1};
    engine::Vec2 tamanoRamo{0.4f, 0.54f};

    // Picture `a` of spriteEnemigos, or none when the table is shorter.
    const engine::Sprite* Sprite(int a) const {
        return a >= 0 && a < static_cast<int>(spriteEnemigos.size())
                   ? spriteEnemigos[static_cast<std::size_t>(a)]
                   : nullptr;
    }
};

}  // namespace Juego1
