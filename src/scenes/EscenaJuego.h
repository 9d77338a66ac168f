#pragma once
// The game scene: the level world, the shot and turn, the HUD and the scenery of the current game's
// current level, wired as one. Its data assets live for the whole run (ActivosEscenaJuego); the scene
// objects are built anew each time the scene loads.

#include <memory>

#include "core/EventosJuegosSO.h"
#include "economy/ScoreSO.h"
#include "engine/render/Material.h"
#include "gameplay/PlantillasGameplay.h"
#include "gameplay/PoolHondaSO.h"
#include "gameplay/PoolPersonajeSO.h"
#include "hud/HudCoinsSO.h"
#include "world/EscenarioJuego.h"
#include "world/ObjectPoolingSo.h"
#include "world/Plantillas.h"
#include "world/PoolAguasSO.h"
#include "world/PoolBloquesSO.h"
#include "world/PoolEdgeColliders2DSO.h"
#include "world/PoolEnemigosSO.h"
#include "world/PoolGlobosSO.h"
#include "world/PoolGrassInteractiveSO.h"
#include "world/PoolObjectosExtrasSO.h"
#include "world/PoolParticulasSo.h"
#include "world/PoolSceneObjectsGenericSO.h"
#include "world/PoolTanquesExplosivosSO.h"
#include "world/PoolTerrainShapesSO.h"
#include "world/ShadersMaterials.h"

namespace escenas {

struct RecursosJuego;

// The game scene's data assets, wired once; every scene build points them at the current game.
struct ActivosEscenaJuego {
    Juego1::EventosJuegosSO eventos;
    Juego1::ScoreSO score;
    Juego1::PoolPersonajeSO personajes;
    Juego1::PoolParticulasSo efectosPersonajes;
    Juego1::PoolSceneObjectsGenericSO bombas;
    Juego1::PoolSceneObjectsGenericSO proyectiles;
    Juego1::PoolHondaSO hondas;
    Juego1::HudCoinsSO hudCoins;
    Juego1::PoolBloquesSO bloques;
    Juego1::PoolEnemigosSO enemigos;
    Juego1::PoolGrassInteractiveSO<> grass;
    Juego1::PoolTanquesExplosivosSO<> tanques;
    Juego1::PoolGlobosSO<> globos;
    Juego1::PoolObjectosExtrasSO<> coleccionables;
    Juego1::PoolAguasSO aguas;
    Juego1::MisionTanque misionTanque;  // the current game's requirement for tanks
    Juego1::PoolParticulasSo salpicaduras;
    engine::Material materialTransicion{"Transicion"};
    Juego1::ShadersMaterials transicion;
    Juego1::ObjectPoolingSo coordinador;
    Juego1::PoolTerrainShapesSO terreno;
    Juego1::PoolEdgeColliders2DSO bordes;
    Juego1::RecursosEscenario escenario;
    Juego1::RecursosGameplay gameplay;
    Juego1::RecursosPlantillas plantillas;
};

// Wires the assets once (templates, lists, tables). `r` must outlive them.
std::unique_ptr<ActivosEscenaJuego> CrearActivosEscenaJuego(RecursosJuego& r);

void ConstruirEscenaJuego(RecursosJuego& r);

// Characters pass through each other (the queue stands in line, projectiles leave their thrower).
void ConfigurarCapas();

}  // namespace escenas
