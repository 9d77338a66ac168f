#pragma once
// Reads the behaviour of the world's types from their entries in tablas.json (/BloquesSo,
// /TiposDeEnemigosSo, /GlobosSo, /ObjectosExtrasSo, /TiposDeGrassInteractive) into one asset per entry,
// in table order. Sprites are loaded from `assets` (the
// sprite cache keeps them; a file that cannot be read leaves the sprite empty, which the sprite-file
// check reports when it is on). Format and limits in docs/content.md.

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LectorJson.h"
#include "world/BloquesSo.h"
#include "world/GlobosSo.h"
#include "world/ObjectosExtrasSo.h"
#include "world/TiposDeEnemigosSo.h"
#include "world/TiposDeGrassInteractive.h"

namespace content {

// One table a type, chosen by the asset kind of `tipos`; false at the first entry refused.
bool LeerTipos(LectorJson& l, const nlohmann::json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::BloquesSo>>& tipos);
bool LeerTipos(LectorJson& l, const nlohmann::json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::TiposDeEnemigosSo>>& tipos);
bool LeerTipos(LectorJson& l, const nlohmann::json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::GlobosSo>>& tipos);
bool LeerTipos(LectorJson& l, const nlohmann::json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::ObjectosExtrasSo>>& tipos);
bool LeerTipos(LectorJson& l, const nlohmann::json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::TiposDeGrassInteractive>>& tipos);

}  // namespace content
