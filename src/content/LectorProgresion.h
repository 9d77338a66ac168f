#pragma once
// Reads a game's battle pass (paseDeBatalla.json) and missions (misiones.json) into their assets.
// Format and limits in docs/content.md.

#include <nlohmann/json.hpp>

#include "content/LectorJson.h"
#include "content/TablasDeTipos.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatallaSo.h"

namespace content {

// Power packs that a reward may pay, by power index.
inline constexpr int kPoderes = 5;

bool LeerPaseDeBatalla(LectorJson& l, const nlohmann::json& raiz, Juego1::PaseDeBatallaSo& pase);
// `tablas` names the counted things a requirement may point at.
bool LeerMisiones(LectorJson& l, const nlohmann::json& raiz, const TablasDeTipos& tablas,
                  Juego1::MisionesSo& misiones);

}  // namespace content
