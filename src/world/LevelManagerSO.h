#pragma once
// The level catalogue of one game: every level in play order and the scenery of each map. One per game,
// owned by the content registry for the whole run; scenes and the save record hold pointers to it.

#include <vector>

#include "world/FondosSpritesSO.h"
#include "world/NivelesSo.h"
#include "world/PerfilTerreno.h"

namespace Juego1 {

struct LevelManagerSO {
    static constexpr int kNivelesPorMapa = 42;

    // Index of the current level in the current game's nivelesSo; one value shared by both games.
    static inline int nivel = 0;

    // One per map: the profile of the environment's decorative ground. Points into the registry.
    std::vector<const PerfilTerreno*> terrainShapes;
    std::vector<FondosSpritesSO> fondosSpritesSO;  // one per map
    // Every level in play order. A game's last map may hold fewer than kNivelesPorMapa levels.
    std::vector<NivelesSo> nivelesSo;

    // The map a level belongs to.
    static constexpr int MapaDeNivel(int indiceNivel) { return indiceNivel / kNivelesPorMapa; }
};

}  // namespace Juego1
