#pragma once
// The scenery of the map being played or chosen: background picture, grass strips laid edge to edge
// along the bottom (tinted by the map's look), the map's weather and, in the map menu, a decorative ground
// spline. It shows map nivel / 42 when created and after a level change (Next), the chosen map on Execute
// (map menu) and map 0 on Back, and feeds a running time to its material set every frame (entry 0; entry 1
// holds the map's height offset) so the scenery's materials animate, in unscaled time: the grass keeps
// swaying while the game is paused.
//
// A scene component. Everything it points at is authored: renderers and particle systems of its scene,
// the catalogue, material set and map-menu state (assets of the run). Optional references that are
// missing are skipped; a map index outside the catalogue shows nothing new.

#include <filesystem>
#include <vector>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "world/IMapaElegido.h"
#include "world/PerfilesSpline.h"

namespace engine {
class ParticleSystem;
class SplineShape;
class SpriteRenderer;
}  // namespace engine

namespace Juego1 {

struct FondosSpritesSO;
struct LevelManagerSO;
class ShadersMaterials;

class Ambiente : public engine::Component,
                 public EventosIListener::IListenerExecute,
                 public EventosIListener::IListenerNext,
                 public EventosIListener::IlistenerBack {
  public:
    engine::SpriteRenderer* _fondo = nullptr;
    std::vector<engine::SpriteRenderer*> _grassSprite;  // laid edge to edge, centred on x = 0
    const LevelManagerSO* _levelManagerSO = nullptr;
    std::vector<engine::ParticleSystem*> _particleSystems;  // indexed by TipoDeParticulas
    ShadersMaterials* _shadersSo = nullptr;
    engine::SplineShape* _terrainShapeController = nullptr;  // optional: the map menu's ground
    const IMapaElegido* _menuUIMapasSO = nullptr;            // map menu only: its map screen
    float _time = 0;
    float tiempo = 1;     // speed of the running time
    float longitud = 10;  // the running time wraps to 0 after this
    // The game scene's: each level shows its map in the variant its place gives (FondosSpritesSO.h);
    // elsewhere (menus, the editor) a map shows its own look.
    bool _variarPorNivel = false;

    // Where the catalogue's sprite paths are resolved (the assets folder); authored.
    std::filesystem::path _assets;

    void Awake() override;
    void Update() override;
    void Execute() override;
    void Next() override;
    void Back() override;

    // Map i's ground profile (when there is a ground) and scenery.
    void CambiarFondoYTerrainShape(int i);
    // Map i's background, grass strips, height offset and weather.
    void CambiarFondo(int i);
    // The variant of its map shown last (0: the map's own look).
    int VarianteMostrada() const { return _variante; }

  private:
    void ActivarTipoDeParticula(const FondosSpritesSO& f);
    void PonerPerfilSuelo(int i);
    const FondosSpritesSO* Fondo(int i) const;

    int VarianteActual(const FondosSpritesSO& mapa) const;

    PerfilesSpline _perfiles;
    int _variante = 0;
};

}  // namespace Juego1
