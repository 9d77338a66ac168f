#pragma once
// The object templates of the level world: functions that build a block, an enemy or a splash with
// every component its class expects, wired to each other. The pools call them once per instance when a
// game scene starts.
//
// What the templates are given (RecursosPlantillas) must outlive every instance: the pool coordinator
// and the score keeper are assets of the run, the transition material belongs to the same registry and
// is shared by every renderer of the level (its "_Fade" value fades the whole level), and the sprites
// belong to the sprite cache.

#include "engine/core/Template.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace Juego1 {

class IPuntuacion;
class ObjectPoolingSo;

struct RecursosPlantillas {
    ObjectPoolingSo* objectPoolingSo = nullptr;      // splashes of blocks falling into water
    IPuntuacion* scoreSO = nullptr;                  // broken blocks and dead enemies score here
    engine::Material* materialTransicion = nullptr;  // on every renderer; none: no fade
    const engine::Sprite* spriteHumo = nullptr;      // puffs of an enemy's death burst
    const engine::Sprite* spriteSalpicadura = nullptr;
};

// Drawing order of the level's objects (higher on top).
inline constexpr int kOrdenBloques = 10;
inline constexpr int kOrdenEnemigos = 20;     // body; eyes and accessory above it
inline constexpr int kOrdenEfectos = 40;      // debris, bursts, splashes
inline constexpr int kOrdenPuntos = 50;       // the rising score label (its shadow just below)
inline constexpr float kTamanoPuntos = 0.6f;  // the score label's em height, world units

// A block: picture, body, polygon/circle/box colliders (the type enables its own), a friction joint,
// and a debris burst child (with a chips burst below it) that plays once when the block breaks.
engine::Template PlantillaBloque(const RecursosPlantillas& recursos);
// An enemy: body picture with eyes and accessory above it, circle and polygon colliders, body, a death
// burst and the floating score label (inactive) as children.
engine::Template PlantillaEnemigo(const RecursosPlantillas& recursos);
// One water splash for the coordinator's splash pool.
engine::Template PlantillaSalpicadura(const RecursosPlantillas& recursos);

}  // namespace Juego1
