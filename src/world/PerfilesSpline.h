#pragma once
// The sprites of the scenery and the engine form of the authored shape profiles. Content names
// sprites by paths under assets/; the scenery loads them through here.
//
// PerfilesSpline converts each authored profile once and keeps the result, so shapes can point at it:
// what it hands out stays valid until Olvidar() or its own end, and the authored profiles it was given
// must outlive that (they belong to the content registry). Sprites belong to the engine's sprite cache.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SplineShape.h"
#include "world/PerfilTerreno.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

// The sprite at `ruta` under `assets`; nullptr for an empty path or a file that cannot be read.
const engine::Sprite* CargarSprite(const std::filesystem::path& assets, const std::string& ruta);

class PerfilesSpline {
  public:
    std::filesystem::path _assets;  // the assets folder the profiles' paths are relative to

    // The engine profile of `perfil`, made on first use; nullptr for nullptr.
    const engine::SplineShapeProfile* De(const PerfilTerreno* perfil);
    void Olvidar() { _hechos.clear(); }

  private:
    std::vector<std::pair<const PerfilTerreno*, std::unique_ptr<engine::SplineShapeProfile>>> _hechos;
};

}  // namespace Juego1
