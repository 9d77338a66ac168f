#pragma once
// The look of one character type: the body, the eye sprites by expression index, and the pictures the
// menus show. Sprites are owned by the sprite cache.

#include <vector>

namespace engine {
class Sprite;
}

namespace Juego1 {

struct Personajes {
    const engine::Sprite* spritesCuerpo = nullptr;
    // By index: 0 idle, 1 flying, 2 blink and launch, 3 hit.
    std::vector<const engine::Sprite*> spritesOjos;
    const engine::Sprite* spritePersonajeUI = nullptr;
    std::vector<const engine::Sprite*> spritesOjosUI;
};

}  // namespace Juego1
