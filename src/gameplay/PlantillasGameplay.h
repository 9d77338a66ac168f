#pragma once
// The object templates of the shot and turn: the slingshot, a launched character, the ability-2 bomb and
// the ability-3 projectile, plus the seven character looks read from the shipped art. Each template
// builds its hierarchy, adds the components and wires every reference inside it; the assets it is given
// must outlive the instances (they are the content registry's).

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "gameplay/Personajes.h"

namespace Juego1 {

class ObjectPoolingSo;
class PoolPersonajeSO;
class ScoreSO;

struct RecursosGameplay {
    std::string carpetaAssets;              // the shipped assets/ folder
    PoolPersonajeSO* personajes = nullptr;  // the character queue
    ScoreSO* scoreSO = nullptr;
    ObjectPoolingSo* objectPoolingSo = nullptr;  // splashes; optional
};

// Root: Honda at the frame's centre; children: frame (back and front), two bands, the pouch (trigger,
// pointer target) at the anchor (0, 1.1), the anchor itself, and the trajectory preview.
engine::Template PlantillaHonda(const RecursosGameplay& recursos);
// Root: Personaje with its body, three circle colliders, point effector and trail; children: eyes,
// trail particles, the ability ring, ability 5's blast and the low-gravity effect.
engine::Template PlantillaPersonaje(const RecursosGameplay& recursos);
// Root: ExplosionHabilidad2, tagged "Explosiones", with its body, collider, effector and trail; child:
// the explosion picture.
engine::Template PlantillaBomba(const RecursosGameplay& recursos);
// Root: Objectos with its body, collider and trail.
engine::Template PlantillaProyectil(const RecursosGameplay& recursos);

// The seven character looks (TipoPersonaje order) from sprites/personajes/.
std::vector<Personajes> PersonajesDesdeAssets(const std::string& carpetaAssets);

}  // namespace Juego1
