/*
 * Drives the game binary as a child process over level files that stand apart from the shipped
 * content, plus one shipped level: they are checked, solved, played, imported, proven and
 * exported. What the search prints or writes as scripts is replayed through the headless game, and
 * the two results must agree. The exit status carries the outcome: 0 for success, 1 for a sound
 * file with a negative answer (not winnable, already imported), 2 for input that is refused. Tests
 * that write files do so in a TempDir of their own and compare folder contents to show that a
 * refusal changed nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::Leer;

namespace fs = std::filesystem;
using json = nlohmann::json;
using testing_support::RunResortera;
using testing_support::TempDir;

std::string Propio(const std::string& nombre) {
    return (fs::path(RESORTERA_TEST_DIR) / "e2e" / "niveles_propios" / nombre).string();
}

// The temporary stream closes at the end of the statement, so the text is on disk before a child
// process reads it. An existing file is replaced.
void Escribir(const fs::path& p, const std::string& texto) {
    std::ofstream(p) << texto;
}

// Every file of a folder with its bytes: what "nothing changed" compares. The lock file is left out: it
// is made by whoever opens the folder and stays there by design.
std::map<std::string, std::string> Contenido(const std::string& carpeta) {
    // Keyed by full path and sorted, so two snapshots of the same folder compare equal whatever
    // order the directory is walked in. Snapshots of different folders never match unless both are
    // empty.
    std::map<std::string, std::string> c;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (e.is_regular_file() && e.path().filename() != "resortera.lock")
            c[e.path().string()] = Leer(e.path());
    return c;
}

// Plays in the data folder "datos" under dir, which tests can fill or inspect through the same
// path. Only the last level entry of the report is returned, copied out before the parsed document
// goes away, so the run must have opened a level; a caller that needs the wallet has to read the
// report itself.
json Jugar(const TempDir& dir, const std::string& nivel, const std::string& script) {
    const std::string report = dir.Path() + "/r.json";
    auto r = RunResortera({"--headless", "--play-level", nivel, "--script", script, "--seconds", "20",
                           "--report", report, "--data-dir", dir.Path() + "/datos"});
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(Leer(report))["levels"].back();
}

TEST(NivelPropio, CheckLevelProvesAFileAndItsScriptsWinItPlayedFromTheFile) {
    TempDir dir;
    auto r =
        RunResortera({"--check-level", Propio("torre.json"), "--workers", "3", "--solutions", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    // Exactly one line is promised, which is also why the whole output can be parsed as one
    // document below.
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    const json linea = json::parse(r.out);
    EXPECT_EQ(linea["result"], "proven");
    EXPECT_EQ(linea["queue"], json({0, 0}));
    EXPECT_GE(linea["threeStarsScore"].get<int>(), 50000);
    // One entry per shot of the winning sequence.
    EXPECT_EQ(linea["winning"].size(), linea["shotsToWin"].get<size_t>());

    // The search names its scripts after the level file: torre.json gives torre.txt and
    // torre_tres_estrellas.txt.
    const json gana = Jugar(dir, Propio("torre.json"), dir.Path() + "/torre.txt");
    EXPECT_EQ(gana["result"], "won");
    const json tres = Jugar(dir, Propio("torre.json"), dir.Path() + "/torre_tres_estrellas.txt");
    EXPECT_EQ(tres["result"], "won");
    EXPECT_EQ(tres["stars"], 3);
    // Exact equality: the game must reproduce the search's simulation to the point, not merely
    // win.
    EXPECT_EQ(tres["score"], linea["threeStarsScore"]);
}

TEST(NivelPropio, SolveProvesAShippedLevelAndNamesItAsTheGameDoes) {
    TempDir dir;
    auto r =
        RunResortera({"--solve", "--game", "1", "--level", "0", "--workers", "3", "--solutions", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["result"], "proven");
    // rfind with position 0 is a starts-with test. Level 0 of game 1 is 000 in the file name but
    // "1-1" in the script's heading.
    for (const char* nombre : {"juego1_000.txt", "juego1_000_tres_estrellas.txt"})
        EXPECT_EQ(Leer(fs::path(dir.Path()) / nombre).rfind("# 1-1: ", 0), 0u) << nombre;
}

TEST(NivelPropio, AnEnemySealedAwayIsNotWinnable) {
    auto r = RunResortera({"--check-level", Propio("encerrado.json"), "--workers", "3"});
    // Status 1 is an answer, not a refusal, so the JSON line is still printed.
    EXPECT_EQ(r.status, 1) << r.err;
    const json linea = json::parse(r.out);
    EXPECT_EQ(linea["result"], "not winnable");
    EXPECT_EQ(linea["won"], false);
    EXPECT_TRUE(linea["winning"].empty());
}

TEST(NivelPropio, HostileFilesGiveOneLineAndExit2AndTouchNoData) {
    TempDir dir;
    const std::string datos = dir.Path() + "/datos";
    fs::create_directories(datos);
    // A file already in the folder lets the final comparison catch a change or a removal as well
    // as an addition.
    Escribir(datos + "/Data1Juegos.json", "{\"guardado\": true}");
    const std::map<std::string, std::string> antes = Contenido(datos);

    const std::string torre = Leer(Propio("torre.json"));
    json miles = json::parse(torre);
    // The other fields stay as in the valid level, so the 3000 enemies are the only reason to
    // refuse it.
    miles["nivel"]["posicionesEnemigos"] =
        json::array_t(3000, {{"posicionesEnemigos", {0, 0, 0}}, {"tipoDeEnemigo", 0}});
    // Some cases are well-formed JSON: enorme.json only gains 2 MiB of trailing spaces (1 << 21
    // bytes), and hondo.json is 2000 balanced brackets deep. Size and depth must be refused in
    // their own right, not as syntax errors.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"truncado.json", torre.substr(0, torre.size() - 40)},
        {"enorme.json", torre + std::string(1 << 21, ' ')},
        {"tipos.json", "{\"juego\": \"dos\", \"mapa\": 0, \"nombre\": \"x\", \"nivel\": {}}"},
        {"nan.json", "{\"juego\": 1, \"mapa\": NaN}"},
        {"miles.json", miles.dump()},
        {"hondo.json", std::string(2000, '[') + std::string(2000, ']')},
    };
    for (const auto& [nombre, texto] : casos) {
        const std::string archivo = dir.Path() + "/" + nombre;
        Escribir(archivo, texto);
        for (const char* opcion : {"--check-level", "--play-level", "--import-level"}) {
            std::vector<std::string> args = {opcion, archivo, "--data-dir", datos};
            // Should a file be let through, the run would end after one frame without a window.
            if (std::string(opcion) == "--play-level")
                args.insert(args.end(), {"--headless", "--frames", "1"});
            auto r = RunResortera(args);
            EXPECT_EQ(r.status, 2) << opcion << " " << nombre;
            EXPECT_TRUE(r.out.empty()) << opcion << " " << nombre;
            EXPECT_EQ(r.err.rfind("resortera: " + archivo + ": ", 0), 0u)
                << opcion << " " << nombre << ": " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << opcion << " " << nombre;
        }
    }
    // Compared once, after all 18 runs (6 files by 3 options).
    EXPECT_EQ(Contenido(datos), antes);
}

using testing_support::ScriptDeTiros;

TEST(NivelPropio, ProvenLevelTravelsAsOneFileAndItsProofWinsItInAnotherDataFolder) {
    TempDir dir;
    const std::string a = dir.Path() + "/a", b = dir.Path() + "/b", archivo = dir.Path() + "/torre.json";
    auto r = RunResortera({"--data-dir", a, "--import-level", Propio("torre.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "imported 'torre_pegada', not proven yet\n");
    r = RunResortera({"--data-dir", a, "--prove-level", "torre_pegada", "--workers", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["result"], "proven");
    r = RunResortera({"--data-dir", a, "--export-level", "torre_pegada", "--to", archivo});
    ASSERT_EQ(r.status, 0) << r.err;
    const json exportado = json::parse(Leer(archivo));
    EXPECT_EQ(exportado["juego"], 1);
    // Must stop the test here: exportado is const, and indexing a const json by a missing key is
    // undefined.
    ASSERT_TRUE(exportado.contains("prueba"));

    // The proof travels inside the file, so the import alone reports the level as proven, with no
    // --prove-level in this folder.
    r = RunResortera({"--data-dir", b, "--import-level", archivo, "--workers", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "imported 'torre_pegada', proven\n");
    const auto antes = Contenido(b);
    r = RunResortera({"--data-dir", b, "--import-level", archivo});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("already in my levels"), std::string::npos);
    EXPECT_EQ(Contenido(b), antes);

    Escribir(dir.Path() + "/gana.txt", ScriptDeTiros(exportado["prueba"]["ganadora"]));
    Escribir(dir.Path() + "/tres.txt", ScriptDeTiros(exportado["prueba"]["tresEstrellas"]));
    // Stored under the level's name, not the imported file's, which was torre.json. Jugar runs
    // with a third data folder, so nothing recorded in a or b can help the replay.
    const std::string enB = b + "/misNiveles/torre_pegada.json";
    EXPECT_EQ(Jugar(dir, enB, dir.Path() + "/gana.txt")["result"], "won");
    const json tres = Jugar(dir, enB, dir.Path() + "/tres.txt");
    EXPECT_EQ(tres["result"], "won");
    EXPECT_EQ(tres["score"], exportado["prueba"]["puntos"]);
}

TEST(NivelPropio, AWinOnMyLevelKeepsItsBestScoreAndStarsAndPaysNothing) {
    TempDir dir;
    const std::string datos = dir.Path() + "/datos";
    auto r = RunResortera({"--data-dir", datos, "--import-level", Propio("torre.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tres = dir.Path() + "/tres.txt";
    Escribir(tres, "2.0 shoot 5.0 2.6\n");  // the search's three-star shot on this level
    // Asks the binary again on each call, so the checks see what the previous run left on disk.
    auto misNiveles = [&] {
        auto l = RunResortera({"--data-dir", datos, "--my-levels"});
        EXPECT_EQ(l.status, 0) << l.err;
        return json::parse(l.out);
    };
    EXPECT_EQ(misNiveles()["stars"], 0);

    // The same file played from outside my levels is not one of them: nothing is kept.
    ASSERT_EQ(Jugar(dir, Propio("torre.json"), tres)["result"], "won");
    EXPECT_EQ(misNiveles()["score"], 0);

    const std::string mio = datos + "/misNiveles/torre_pegada.json";
    const std::string nivel = Leer(mio);
    const std::string report = dir.Path() + "/r.json";
    // Same script and data folder as the run above; only the level's path differs. Jugar is not
    // used because the wallet lies outside the entry it returns.
    r = RunResortera({"--headless", "--play-level", mio, "--script", tres, "--seconds", "20", "--report",
                      report, "--data-dir", datos});
    ASSERT_EQ(r.status, 0) << r.err;
    const json jugado = json::parse(Leer(report));
    ASSERT_EQ(jugado["levels"][0]["result"], "won");
    EXPECT_EQ(jugado["wallet"]["coins"], 0);
    const json linea = misNiveles();
    EXPECT_GE(linea["score"].get<int>(), 50000);
    EXPECT_EQ(linea["score"], jugado["levels"][0]["score"]);
    EXPECT_EQ(linea["stars"], 3);
    EXPECT_EQ(Leer(mio), nivel);  // the level file itself is untouched
}

TEST(NivelPropio, BatchJobOnALevelFileIsRefusedWhenTheFileIs) {
    TempDir dir;
    Escribir(dir.Path() + "/malo.json", "{\"juego\": 1}");
    // Dumping through json escapes the path for the job line.
    Escribir(dir.Path() + "/j.jsonl", json({{"file", dir.Path() + "/malo.json"}}).dump() + "\n");
    auto r = RunResortera({"--headless", "--batch", dir.Path() + "/j.jsonl", "--results",
                           dir.Path() + "/o.jsonl", "--data-dir", dir.Path()});
    EXPECT_EQ(r.status, 2);
    // Jobs count from 1, and the field is given as a JSON pointer: "juego" is present, so the
    // complaint is about /mapa.
    EXPECT_EQ(r.err,
              "resortera: --batch: job 1: " + dir.Path() + "/malo.json: /mapa: required field is missing\n");
    EXPECT_FALSE(fs::exists(dir.Path() + "/o.jsonl"));
}

}  // namespace
