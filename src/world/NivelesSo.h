#pragma once
// A level record: what the builders place, where the slingshot and camera stand, the characters the
// player gets and the terrain. Authored content; nothing writes it while the game runs.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "world/AreasAgua.h"
#include "world/EdgeCollider2DPoints.h"
#include "world/PosicionesBloques.h"
#include "world/PosicionesEnemigos.h"
#include "world/PosicionesGlobos.h"
#include "world/PosicionesGrassInteractive.h"
#include "world/PosicionesObjectosExtras.h"
#include "world/PosicionesPersonajes.h"
#include "world/PosicionesTanques.h"
#include "world/PosicionesTerrainShapes.h"

namespace Juego1 {

// The character queue's default instance count (PoolPersonajeSO._cantidadInstancias): a level may list
// no more characters than this, so the queue must be built with at least this many instances.
inline constexpr int kMaxPersonajesPorNivel = 8;
// The collectible HUD and the saved collectible record hold at most this many per level.
inline constexpr int kMaxColeccionablesPorNivel = 5;

struct NivelesSo {
    std::vector<PosicionesBloques> posicionesBloques;
    std::vector<PosicionesEnemigos> posicionesEnemigos;  // its length is the level's enemy count
    std::vector<PosicionesTanques> posicionesTanques;
    std::vector<PosicionesGlobos> posicionesGlobos;
    std::vector<PosicionesObjectosExtras> posicionesObjectosExtras;  // entry i is saved collectible i
    std::vector<PosicionesGrassInteractive> posicionesGrassInteractives;
    std::vector<AreasAgua> areasAgua;  // triggers tagged "Water" with their animated surface
    engine::Vec2 posicionCamara;       // only x is used: the camera's horizontal position
    float sizeCamera = 110;            // the camera's field of view for the level, degrees
    engine::Vec3 posicionHonda;        // world position of the slingshot
    std::vector<PosicionesPersonajes> posicionesPersonajes;  // queue order; 1..kMaxPersonajesPorNivel
    std::vector<EdgeCollider2DPoints> edgeCollider2DPoints;
    std::vector<PosicionesTerrainShapes> posicionesTerrainShapes;
    std::string nivelMapa;       // label shown in the level HUD
    std::string spriteTutorial;  // asset path of the tutorial picture; empty: the level has no tutorial
    engine::Vec2 posicionTutorial;
    engine::Vec2 posicionTutorialMano;
};

}  // namespace Juego1
