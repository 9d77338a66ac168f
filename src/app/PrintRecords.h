#pragma once
// --print-records: load the saves as a run does (the wallet at boot, then each game's records as on
// its first choice, Juego1 first), pending conversions of old files included, and describe what was
// loaded as JSON. It only reads: the data folder is opened read-only, so nothing is converted on disk,
// moved aside or deleted, and no lock is needed.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/Data1.h"
#include "economy/Data3.h"
#include "economy/Datos2Juegos.h"

namespace app {

// The sizes one game's records take from its assets (character pool, pass, missions, level catalogue).
struct TamanosJuego {
    Juego1::TamanosProgreso progreso;
    std::vector<int> coleccionablesPorNivel;  // per level, its number of collectibles
};

struct PrintRecordsResult {
    std::string json;   // one JSON object and a newline, when error is empty
    std::string error;  // one line naming the problem, when the data folder cannot be used
};

// `dataDir` as --data-dir gives it (empty: the user's folder). Meant for a process that does nothing
// else with the saves: it publishes its own DatosSO for the duration of the call. Leaves the current game
// as it found it.
// The text: {"wallet":{"Coins":c,"Diamantes":d},"games":[{"game":1,"progress":{...},"levels":{...}},
// {"game":2,...}]}, with absent record parts as null.
PrintRecordsResult PrintRecords(const std::string& dataDir, const std::array<TamanosJuego, 2>& juegos);

// The parts of that text: the wallet, and one game's entry (`game` 1 or 2) from its two records.
nlohmann::ordered_json WalletJson(const Juego1::Data1& wallet);
nlohmann::ordered_json GameJson(int game, const Juego1::Data2& progreso, const Juego1::Data3& niveles);

}  // namespace app
