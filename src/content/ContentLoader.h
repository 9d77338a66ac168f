#pragma once
// Loads and validates the authored content folder (layout and limits in docs/content.md). Nothing here
// throws, exits or prints: a fault comes back as one LoadError for the caller to print.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/LoadError.h"
#include "content/ReferenciaSprite.h"
#include "content/TablasDeTipos.h"
#include "world/NivelesSo.h"
#include "world/PerfilTerreno.h"

namespace content {

struct LoadOptions {
    // Every sprite path must name a file under the assets folder. Off only while art is missing.
    bool comprobarSprites = true;
    // Level files are looked over for their summaries only, and each is read in full (with its sprite
    // paths checked, if comprobarSprites) when its level is first used: a start reads little. Off, every
    // level is read and checked here.
    bool nivelesAlUsarlos = false;
};

// Reads `contentDir` (tablas.json, contenedorDatos.json, juego1/ and juego2/) into a registry. With
// comprobarSprites, every sprite path must exist under `assetsDir`.
std::variant<ContentRegistry, LoadError> LoadContent(const std::filesystem::path& contentDir,
                                                     const std::filesystem::path& assetsDir,
                                                     const LoadOptions& opciones = {});

// The first sprite path of the registry that names no regular file under `assetsDir`, if any.
// The two text tables of `contentDir` (textos/es.json, textos/en.json), checked as LoadContent checks
// them: each well formed, and the same keys, plural or not alike, in both.
std::variant<std::array<Juego1::TablaTextos, 2>, LoadError> LoadTextTables(
    const std::filesystem::path& contentDir);

std::optional<LoadError> CheckSpriteFiles(const ContentRegistry& registro,
                                          const std::filesystem::path& assetsDir);

// The folder holding the shipped content/ and assets/: /usr/share/resortera beside an installed binary,
// or the source tree above a build folder (engine::FindDataRoot). Empty when neither holds the marker.
inline constexpr const char* kDataRootMarker = "content/ajustes.json";
const std::filesystem::path& DataRoot();

// The shipped folders under DataRoot(); the assets folder is the one given to OverrideAssetsDir, if any
// (--assets-dir), since scenes load art by it long after the command line is read.
std::filesystem::path DefaultContentDir();
std::filesystem::path DefaultAssetsDir();
void OverrideAssetsDir(const std::filesystem::path& dir);

// What a level file is checked against: its game's profiles and the shared tables. Both must outlive
// the parsed level, which points at the profiles.
struct ContextoNivel {
    const TablasDeTipos* tablas = nullptr;
    const std::vector<Juego1::PerfilTerreno>* perfiles = nullptr;
    std::size_t etiquetasColeccionables = 0;  // entries of ContenedorDatos.numerosTextosColeccionables
};

// Parses and validates the text of one level file. `archivo` names it in the error; sprite paths read
// are appended to `sprites` if given.
std::variant<Juego1::NivelesSo, LoadError> ParseNivel(std::string_view texto, const std::string& archivo,
                                                      const ContextoNivel& contexto,
                                                      std::vector<ReferenciaSprite>* sprites = nullptr);

}  // namespace content
