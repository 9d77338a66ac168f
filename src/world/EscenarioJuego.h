#pragma once
// Builds the scenery of a scene in code: the background picture behind everything (following the
// camera with a slight lag), the swaying grass strips along the bottom, the three weather effects, the
// optional decorative ground of the map menu, and the Ambiente that switches them per map.
//
// What the lead wires:
//   static RecursosEscenario recursos;                    // run-long: material and material set
//   Escenario e = CrearEscenario({&levelManager, assetsDir, &recursos, camera});
//   controlador._eventosComponentes.Agregar(e.ambiente);  // Next (game scene); Execute/Back (menus)
//   terreno._prefap = PlantillaTerrainShape();           // PoolTerrainShapesSO.h; in the coordinator's list
// The Ambiente does its work on creation (map nivel / 42) and every frame (running time); Next, Execute
// and Back come from the scene's lifecycle bus.

#include <filesystem>
#include <vector>

#include "core/EstadoPartida.h"
#include "engine/render/Material.h"
#include "world/ShadersMaterials.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class SplineShape;
class SpriteRenderer;
class SwaySpriteRenderer;
}  // namespace engine

namespace Juego1 {

class Ambiente;
struct LevelManagerSO;

// Drawing order of the scenery (the level's objects draw between the terrain and the weather).
inline constexpr int kOrdenFondo = -100;
inline constexpr int kOrdenSuelo = -10;  // the map menu's ground
inline constexpr int kOrdenCesped = 5;
inline constexpr int kOrdenClima = 60;

// The material the scenery draws with and the material set that animates it: entry 0 the running
// time ("_Tiempo"), entry 1 the map's height offset ("_AlturaOffset"), both starting at 0. Assets of
// the run: must outlive every scene built with them.
class RecursosEscenario {
  public:
    RecursosEscenario();
    RecursosEscenario(const RecursosEscenario&) = delete;
    RecursosEscenario& operator=(const RecursosEscenario&) = delete;

    engine::Material material{"Escenario"};
    ShadersMaterials shadersSo;
};

struct ConfigEscenario {
    const LevelManagerSO* levelManagerSO = nullptr;  // the current game's catalogue
    std::filesystem::path assets;                    // the folder content's sprite paths are under
    RecursosEscenario* recursos = nullptr;           // required
    engine::Camera* camara = nullptr;                // background and weather follow it; none: they stay put
    int tirasCesped = 11;                            // grass strips laid side by side
    bool sueloMenu = false;                          // add the map menu's decorative ground
    bool variarPorNivel = false;                     // each level shows its map's variant (game scene)
    // The game's ground hides the bottom of the view: the background's foot sits this share of the
    // view's height up, and most of what its cover crops goes below that foot (see SeguirCamara).
    float pieFondo = 0;
    float corteAlPie = 0;
    engine::GameObject* parent = nullptr;  // where the scenery hangs; nullptr: the scene root
};

// The objects made, for wiring and tests. All belong to the scene.
struct Escenario {
    engine::GameObject* raiz = nullptr;  // "Escenario": the strips are laid out in its space
    Ambiente* ambiente = nullptr;
    engine::SpriteRenderer* fondo = nullptr;
    std::vector<engine::SwaySpriteRenderer*> cesped;
    std::vector<engine::ParticleSystem*> clima;  // leaves, rain, snow
    engine::SplineShape* suelo = nullptr;        // only with sueloMenu
};

// Builds the scenery of the current map (EstadoPartida::Actual().nivel / 42) with the current game's Ambiente
// (Juego2::Ambiente while TipoDeJuego is Juego2). The Ambiente picks the map at once (inside a scene
// build: when the build ends).
Escenario CrearEscenario(const ConfigEscenario& config);

}  // namespace Juego1
