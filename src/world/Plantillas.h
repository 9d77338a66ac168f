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

class IMisionSumar;
class IPuntuacion;
class ObjectPoolingSo;

// The mission requirement the explosive tanks count for (tanks have no type table to carry it). The scene
// points it at the current game's missions before the tanks are built.
struct MisionTanque {
    IMisionSumar* misionesSo = nullptr;
    int _index = 0;
    int _id = 0;
};

struct RecursosPlantillas {
    ObjectPoolingSo* objectPoolingSo = nullptr;      // splashes of blocks falling into water
    IPuntuacion* scoreSO = nullptr;                  // broken blocks and dead enemies score here
    engine::Material* materialTransicion = nullptr;  // on every renderer; none: no fade
    const engine::Sprite* spriteHumo = nullptr;      // puffs of an enemy's death burst
    const engine::Sprite* spriteSalpicadura = nullptr;
    const engine::Sprite* spriteTanque = nullptr;           // sprites/tanques/tanque.svg
    const engine::Sprite* spriteExplosionTanque = nullptr;  // sprites/efectos/explosion_tanque.svg
    const engine::Sprite* spriteBrillo = nullptr;           // the glow behind a candy
    const engine::Sprite* spriteChispa = nullptr;           // sparkles of a pickup
    const engine::Sprite* spriteBrizna = nullptr;           // a grass burst's blade bits
    const engine::Sprite* spriteAgua = nullptr;             // the water body
    const engine::Sprite* spriteOla = nullptr;              // a water surface strip, tiles in x
    const MisionTanque* misionTanque = nullptr;             // optional; read when a tank is built
};

// Drawing order of the level's objects (higher on top).
inline constexpr int kOrdenBloques = 10;
inline constexpr int kOrdenEnemigos = 20;     // body; eyes and accessory above it
inline constexpr int kOrdenObjetos = 15;      // balloons, tanks, grass, candies
inline constexpr int kOrdenAgua = 30;         // over what sinks into it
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
// A balloon: picture, a body held by a friction joint, a solid capsule and a trigger capsule around the
// round part, and the pop burst (inactive) as a child.
engine::Template PlantillaGlobo(const RecursosPlantillas& recursos);
// An explosive tank, tagged "Explosiones": picture, body, solid box, the blast circle (trigger, used by
// the point effector) and the explosion picture (inactive) as a child.
engine::Template PlantillaTanque(const RecursosPlantillas& recursos);
// A grass tuft: picture and trigger box; the blade burst (inactive) as a child.
engine::Template PlantillaGrass(const RecursosPlantillas& recursos);
// A candy: picture, circle and box triggers, the turning glow behind it and the pickup sparkles
// (inactive) as children.
engine::Template PlantillaColeccionable(const RecursosPlantillas& recursos);
// A water area on the boundary layer, tagged "Water": a trigger box, the body and two wave strips.
engine::Template PlantillaAgua(const RecursosPlantillas& recursos, int capa);

}  // namespace Juego1
