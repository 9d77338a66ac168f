/*
 * Turns a batch file, one JSON object per line, into a list of jobs ready to play. LoadJobs splits
 * the lines, Leer checks one object and fills a Trabajo, and Tiro turns each shot into script
 * commands. The helpers return an error text, or nullopt when all is well. The first error ends
 * the load, so the caller gets every job or none.
 */
#include "app/Batch.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using json = nlohmann::json;

// A misspelt field would be ignored and the job played without what it meant ("shot" for "shots" plays
// no shot): every field must be a known one.
std::optional<std::string> SoloConocidos(const json& j, std::initializer_list<const char*> conocidos,
                                         const char* que) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& clave = it.key();
        if (std::none_of(conocidos.begin(), conocidos.end(), [&](const char* k) { return clave == k; }))
            return std::string(que) + " has an unknown field \"" + clave + "\"";
    }
    return std::nullopt;
}

// One shot of a job as script commands: the drag, and the tap `tap` seconds later.
std::optional<std::string> Tiro(const json& s, std::vector<ScriptCommand>& out) {
    if (!s.is_object()) return "a shot must be an object";
    if (auto e = SoloConocidos(s, {"t", "angle", "pull", "tap"}, "a shot")) return e;
    for (const char* k : {"t", "angle", "pull"})
        if (!s.contains(k) || !s[k].is_number()) return std::string("a shot needs a number \"") + k + "\"";
    const double t = s["t"].get<double>();
    if (!std::isfinite(t) || t < 0) return "a shot's \"t\" must be 0 or more";
    ScriptCommand shoot;
    shoot.time = t;
    shoot.kind = ScriptCommand::Kind::Shoot;
    shoot.a = s["angle"].get<double>();
    shoot.b = s["pull"].get<double>();
    if (!std::isfinite(shoot.a) || !std::isfinite(shoot.b)) return "a shot's angle and pull must be finite";
    out.push_back(shoot);
    // The tap is given relative to its shot but stored as run time: a shot at 2 with a tap of 0.5
    // taps at 2.5.
    if (s.contains("tap")) {
        if (!s["tap"].is_number() || !(s["tap"].get<double>() >= 0)) return "\"tap\" must be 0 or more";
        ScriptCommand tap;
        tap.time = t + s["tap"].get<double>();
        tap.kind = ScriptCommand::Kind::Tap;
        out.push_back(tap);
    }
    return std::nullopt;
}

// Reads an optional whole number between both limits, inclusive. An absent field leaves `out` as
// it was, so the caller's default stands. The range is checked as long long before narrowing to
// int, so a huge value is refused instead of wrapping.
std::optional<std::string> Entero(const json& j, const char* k, int minimo, int maximo, int& out) {
    if (!j.contains(k)) return std::nullopt;
    if (!j[k].is_number_integer() || j[k].get<long long>() < minimo || j[k].get<long long>() > maximo)
        return std::string("\"") + k + "\" must be a whole number from " + std::to_string(minimo) + " to " +
               std::to_string(maximo);
    out = j[k].get<int>();
    return std::nullopt;
}

std::optional<std::string> Leer(const json& j, Trabajo& t) {
    if (!j.is_object()) return "a job must be a JSON object";
    if (auto e = SoloConocidos(
            j, {"game", "level", "file", "shots", "script", "seconds", "hondaLevel", "seed", "early"},
            "the job"))
        return e;
    if (auto e = Entero(j, "game", 1, 2, t.juego)) return e;
    if (j.contains("file")) {
        // Exactly one of the two must be given. With a file, the Entero call for the level below
        // finds no field and changes nothing.
        if (j.contains("level")) return "a job has \"level\" or \"file\", not both";
        if (!j["file"].is_string() || j["file"].get<std::string>().empty())
            return "\"file\" must be a file name";
        t.archivoNivel = j["file"].get<std::string>();
    } else if (!j.contains("level")) {
        return "a job needs \"level\" or \"file\"";
    }
    // The upper limit is only a coarse cap. LeerEntradas later compares the level with the number
    // the chosen game really has.
    if (auto e = Entero(j, "level", 0, 1 << 20, t.nivel)) return e;
    // 0 lies outside the accepted 1 to 4, so after the call it can only mean that the field was
    // absent, and nivelHonda stays unset.
    int honda = 0;
    if (auto e = Entero(j, "hondaLevel", 1, 4, honda)) return e;
    if (honda) t.nivelHonda = honda;
    if (j.contains("seed")) {
        // Negative and fractional numbers are refused here, as the seed is stored unsigned.
        if (!j["seed"].is_number_unsigned()) return "\"seed\" must be a whole number";
        t.semilla = j["seed"].get<unsigned long long>();
    }
    if (j.contains("seconds")) {
        if (!j["seconds"].is_number() || !(j["seconds"].get<double>() > 0) ||
            !std::isfinite(j["seconds"].get<double>()))
            return "\"seconds\" must be a number above 0";
        t.segundos = j["seconds"].get<double>();
    }
    if (j.contains("early")) {
        if (!j["early"].is_boolean()) return "\"early\" must be true or false";
        t.temprano = j["early"].get<bool>();
    }
    if (j.contains("script") && j.contains("shots")) return "a job has \"shots\" or \"script\", not both";
    if (j.contains("script")) {
        if (!j["script"].is_string()) return "\"script\" must be a file name";
        auto parsed = LoadScript(j["script"].get<std::string>());
        if (auto* error = std::get_if<ScriptError>(&parsed)) return error->message;
        t.comandos = std::move(std::get<std::vector<ScriptCommand>>(parsed));
        // Returns before the sort below: a script's commands keep the order LoadScript gave them.
        return std::nullopt;
    }
    if (j.contains("shots")) {
        if (!j["shots"].is_array()) return "\"shots\" must be an array";
        // Each shot appends its drag and then its tap, so the list can be out of order: shots at 0
        // with a tap of 3 and at 2 give 0, 3, 2, which the sort turns into 0, 2, 3.
        for (const json& s : j["shots"])
            if (auto e = Tiro(s, t.comandos)) return e;
    }
    // Played in time order, as a script's commands are (stable for equal times).
    std::stable_sort(t.comandos.begin(), t.comandos.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<Trabajo>, ErrorTrabajos> LoadJobs(const std::string& path) {
    std::ifstream in(path);
    if (!in) return ErrorTrabajos{"--batch: cannot read '" + path + "'"};
    std::vector<Trabajo> trabajos;
    std::string linea;
    // Blank lines are counted too, so the number in an error message matches the line in the file.
    for (int n = 1; std::getline(in, linea); ++n) {
        // The carriage return is in the set so that an empty line with Windows line endings also
        // counts as blank.
        if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions off, bad JSON comes back as a discarded value, which the next line
        // reports.
        const json j = json::parse(linea, nullptr, false);
        if (j.is_discarded()) return ErrorTrabajos{path + ":" + std::to_string(n) + ": not valid JSON"};
        Trabajo t;
        if (auto e = Leer(j, t)) return ErrorTrabajos{path + ":" + std::to_string(n) + ": " + *e};
        trabajos.push_back(std::move(t));
    }
    return trabajos;
}

}  // namespace app
