#pragma once
// Batch mode (--batch JOBS.jsonl --results OUT.jsonl): many shot jobs in one process, content loaded
// once. A job line:
//   {"game":1, "level":5, "shots":[{"t":2.0, "angle":30, "pull":2.6, "tap":0.9}, ...], "seconds":24}
// optional: "hondaLevel" (1-4), "seed", "early" (false: play the whole "seconds"), or "script": FILE
// instead of "shots" (a script file played as --script plays it), or "file": LEVEL.json instead of
// "level" (a level file, which says its own game). "tap" is the delay from the shot to
// the tap on the flying character. Each job writes one result line: the report's level entry plus
// "job", "game", "end" ("won" | "lost" | "settled" | "time"), "endedAt", "frames", "settledAt" and
// "seed".
// docs/solver.md describes the formats and the early stop.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Script.h"

namespace app {

struct Trabajo {
    int juego = 1;  // 1 or 2
    int nivel = 0;
    std::string archivoNivel;  // a level file played instead of `nivel`
    std::vector<ScriptCommand> comandos;
    double segundos = 24.0;
    std::optional<int> nivelHonda;
    std::optional<unsigned long long> semilla;
    bool temprano = true;  // stop as soon as the outcome cannot change
};

struct ErrorTrabajos {
    std::string message;  // "<file>:<line>: <what is wrong>"
};

// Parses a JSON-lines job file (blank lines skipped). Levels are checked later, against the content.
std::variant<std::vector<Trabajo>, ErrorTrabajos> LoadJobs(const std::string& path);

}  // namespace app
