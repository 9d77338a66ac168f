#pragma once
// One map's record on the map screen (authored, content/juego*/mapas.json): the scenery and the ground
// strip drawn on its button, where the mascot's bouquet sits, and the stars needed to open the map.

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

struct BotonesMenuMapas {
    const engine::Sprite* spriteGrassUI = nullptr;  // owned by the sprite cache
    const engine::Sprite* spriteFondoUI = nullptr;  // the map's scenery
    engine::Vec2 posicionUIEnemigoRamo;             // anchored position of the bouquet image
    int requisitoStarts = 0;                        // the game's star total that opens the map
};

}  // namespace Juego1
