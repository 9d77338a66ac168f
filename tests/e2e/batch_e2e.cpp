#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using testing_support::RunResortera;
using testing_support::TempDir;

struct Nivel {
    int juego, nivel;
    std::string nombre;  // "juego1_005"
    // Entries in the level's posicionesEnemigos; the stored solution has to report exactly as many
    // kills.
    size_t enemigos = 0;
};

// Every shipped level, found in the content folders (new levels are picked up by themselves).
std::vector<Nivel> NivelesDe(int juego) {
    std::vector<Nivel> niveles;
    const fs::path carpeta =
        fs::path(RESORTERA_TEST_DIR) / ".." / "content" / ("juego" + std::to_string(juego)) / "niveles";
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().extension() == ".json") {
            // The file name is the level number, so 005.json gives 5. std::stoi throws on a name
            // that does not start with a number, so a stray .json file in this folder stops the
            // test.
            const int n = std::stoi(e.path().stem().string());
            char nombre[32];
            // Padding to three digits makes the name match the solution files: game 1, level 5
            // gives juego1_005.
            std::snprintf(nombre, sizeof nombre, "juego%d_%03d", juego, n);
            std::ifstream in(e.path());
            niveles.push_back({juego, n, nombre, json::parse(in)["posicionesEnemigos"].size()});
        }
    // A directory iterator promises no order, so sorting by number keeps the job order, and with
    // it the failure messages, the same on every machine.
    std::sort(niveles.begin(), niveles.end(),
              [](const Nivel& a, const Nivel& b) { return a.nivel < b.nivel; });
    return niveles;
}

std::string Solucion(const std::string& nombre) {
    return (fs::path(RESORTERA_TEST_DIR) / "e2e" / "soluciones" / nombre).string();
}

std::vector<json> Batch(const TempDir& dir, const std::vector<json>& trabajos,
                        const std::string& nombre = "b", const std::vector<std::string>& opciones = {}) {
    const std::string jobs = dir.Path() + "/" + nombre + ".jsonl", out = dir.Path() + "/" + nombre + ".out";
    {
        std::ofstream f(jobs);
        for (const json& t : trabajos) f << t.dump() << "\n";
    }
    std::vector<std::string> args = {"--headless", "--batch",    jobs,      "--results",
                                     out,          "--data-dir", dir.Path()};
    args.insert(args.end(), opciones.begin(), opciones.end());
    auto r = RunResortera(args, 600);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<json> resultados;
    std::ifstream in(out);
    for (std::string linea; std::getline(in, linea);) resultados.push_back(json::parse(linea));
    EXPECT_EQ(resultados.size(), trabajos.size());
    return resultados;
}

// The report's entry of the only level a single run played, stopped after `frames` frames.
// A run of its own, on fresh records as each batch job has them (a solo run saves its win).
json SoloRun(const TempDir& dir, const Nivel& n, const std::string& script, long long frames) {
    const std::string report = dir.Path() + "/solo.json";
    const TempDir datos;
    auto r = RunResortera({"--headless", "--game", std::to_string(n.juego), "--level",
                           std::to_string(n.nivel), "--script", script, "--frames", std::to_string(frames),
                           "--report", report, "--data-dir", datos.Path()});
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    return json::parse(in)["levels"].back();
}

json SinCamposDeLote(json r) {
    for (const char* k : {"job", "game", "end", "endedAt", "frames", "settledAt", "seed"}) r.erase(k);
    return r;
}

// The per-level check CI runs: in batch mode, each shipped level's stored solution wins, its stored
// three-star solution scores at least 50000, and with no shot nothing dies in 24 s. One test per game,
// so that the games run side by side.
class NivelesEnLote : public ::testing::TestWithParam<int> {};

TEST_P(NivelesEnLote, SolutionsWinThreeStarsScoreAndLevelsAreStable) {
    const std::vector<Nivel> niveles = NivelesDe(GetParam());
    ASSERT_FALSE(niveles.empty());
    std::vector<json> trabajos;
    for (const Nivel& n : niveles) {
        for (const std::string& s : {n.nombre + ".txt", n.nombre + "_tres_estrellas.txt"}) {
            // Checked before anything is run, so a missing file is reported by name rather than as
            // a failed batch.
            ASSERT_TRUE(fs::is_regular_file(Solucion(s))) << "missing solution " << s;
            // Pinned to slingshot level 1, so the stored solutions have to work without an
            // upgrade.
            trabajos.push_back(
                {{"game", n.juego}, {"level", n.nivel}, {"script", Solucion(s)}, {"hondaLevel", 1}});
        }
        trabajos.push_back(
            {{"game", n.juego}, {"level", n.nivel}, {"shots", json::array()}, {"seconds", 24}});
    }
    TempDir dir;
    const std::vector<json> r = Batch(dir, trabajos);
    // The indexing below relies on exactly three results per level.
    ASSERT_EQ(r.size(), 3 * niveles.size());
    // Each level added its jobs in a fixed order: solution, three stars, no shot. Level index 2
    // therefore owns results 6, 7 and 8.
    for (size_t i = 0; i < niveles.size(); ++i) {
        const std::string& nombre = niveles[i].nombre;
        EXPECT_EQ(r[3 * i]["result"], "won") << nombre << ": " << r[3 * i].dump();
        EXPECT_EQ(r[3 * i]["kills"].size(), niveles[i].enemigos) << nombre;
        EXPECT_EQ(r[3 * i + 1]["result"], "won") << nombre << " (three stars): " << r[3 * i + 1].dump();
        EXPECT_GE(r[3 * i + 1]["score"].get<int>(), 50000) << nombre << " (three stars)";
        // Without a shot, a kill means that the level's structures or enemies came down by
        // themselves.
        EXPECT_TRUE(r[3 * i + 2]["kills"].empty()) << nombre << " is not stable: " << r[3 * i + 2].dump();
        EXPECT_NE(r[3 * i + 2]["result"], "won") << nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Juegos, NivelesEnLote, ::testing::Values(1, 2),
                         [](const auto& info) { return "juego" + std::to_string(info.param); });

// A batch job plays exactly as the same script run on its own: on every shipped level, the stored
// solution and one generated shot (with a tap), each stopped early and played to the end, give the
// same report entry, bit for bit, as a single run stopped after the same frames.
// One test per map, so that the maps run side by side.
struct Mapa {
    int juego, mapa;
};
class LotePorMapa : public ::testing::TestWithParam<Mapa> {};

TEST_P(LotePorMapa, EveryJobEqualsTheSameScriptRunAlone) {
    TempDir dir;
    std::vector<Nivel> niveles;
    for (const Nivel& n : NivelesDe(GetParam().juego))
        if (n.nivel / 42 == GetParam().mapa) niveles.push_back(n);
    ASSERT_FALSE(niveles.empty());
    std::vector<json> trabajos;
    std::vector<std::string> scripts;
    for (const Nivel& n : niveles) {
        const std::string generado = dir.Path() + "/" + n.nombre + ".txt";
        const double t = 2.0, tap = 1.1;
        char texto[128];
        // The script gives the tap as a time of its own, while the job gives it as a delay after
        // the shot: 2.0 + 1.1 is about 3.1. Seventeen significant digits let a double be read back
        // exactly; fewer could shift the tap and break the bit-for-bit comparison.
        std::snprintf(texto, sizeof texto, "%.17g shoot 27.5 2.55\n%.17g tap\n", t, t + tap);
        // The temporary stream closes at the end of this statement, so the script is complete
        // before any run reads it.
        std::ofstream(generado) << texto;
        // Each level adds four jobs: stored and generated stopped early, then both played to the
        // end. One script is pushed with each job, so scripts[i] is the single-run twin of
        // trabajos[i].
        for (bool temprano : {true, false}) {
            trabajos.push_back({{"game", n.juego},
                                {"level", n.nivel},
                                {"script", Solucion(n.nombre + ".txt")},
                                {"early", temprano}});
            scripts.push_back(Solucion(n.nombre + ".txt"));
            trabajos.push_back({{"game", n.juego},
                                {"level", n.nivel},
                                {"shots", {{{"t", t}, {"angle", 27.5}, {"pull", 2.55}, {"tap", tap}}}},
                                {"early", temprano}});
            scripts.push_back(generado);
        }
    }
    const std::vector<json> r = Batch(dir, trabajos);
    ASSERT_EQ(r.size(), trabajos.size());
    for (size_t i = 0; i < r.size(); ++i) {
        // Four jobs per level in the order of niveles, so job 6 belongs to niveles[1].
        const Nivel& n = niveles[i / 4];
        // SoloRun has no early option; the frame count taken from the job's result is what makes
        // it stop at the same point.
        EXPECT_EQ(SinCamposDeLote(r[i]), SoloRun(dir, n, scripts[i], r[i]["frames"].get<long long>()))
            << n.nombre << " job " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Mapas, LotePorMapa,
                         ::testing::Values(Mapa{1, 0}, Mapa{1, 1}, Mapa{1, 2}, Mapa{2, 0}, Mapa{2, 1}),
                         [](const auto& info) {
                             // Maps are numbered from 0 in the code but from 1 in the test name,
                             // so Mapa{1, 0} runs as juego1_mapa1.
                             return "juego" + std::to_string(info.param.juego) + "_mapa" +
                                    std::to_string(info.param.mapa + 1);
                         });

// Every shipped level is fair: with no shot for 120 s nothing dies and nothing breaks (the score stays
// 0), the world is at rest by 5 s, and of the neighbours of its sampled winning sequences
// (juegoG_LLL_muestras.json: its solutions and winning grid shots, written by
// tools/levelgen/justicia.py), each shot aimed 0.1 degrees lower or higher, at most a fifth lose: a
// win does not hang on a hair. One test per map, so that the maps run side by side.
class NivelesJustos : public ::testing::TestWithParam<Mapa> {};

TEST_P(NivelesJustos, NothingHappensWithoutAShotAndWinsAreNotOnAHair) {
    std::vector<Nivel> niveles;
    for (const Nivel& n : NivelesDe(GetParam().juego))
        if (n.nivel / 42 == GetParam().mapa) niveles.push_back(n);
    ASSERT_FALSE(niveles.empty());
    std::vector<json> trabajos;
    std::vector<size_t> vecinos;  // per level, how many neighbour jobs follow its quiet job
    for (const Nivel& n : niveles) {
        const std::string ruta = Solucion(n.nombre + "_muestras.json");
        ASSERT_TRUE(fs::is_regular_file(ruta)) << "missing samples " << ruta;
        std::ifstream in(ruta);
        const json muestras = json::parse(in);
        ASSERT_FALSE(muestras.empty()) << ruta;
        trabajos.push_back(
            {{"game", n.juego}, {"level", n.nivel}, {"shots", json::array()}, {"seconds", 120}});
        size_t cuantos = 0;
        for (const json& tiros : muestras)
            for (size_t k = 0; k < tiros.size(); ++k)
                for (double d : {-0.1, 0.1}) {
                    json v = tiros;
                    v[k]["angle"] = v[k]["angle"].get<double>() + d;
                    trabajos.push_back(
                        {{"game", n.juego}, {"level", n.nivel}, {"shots", v}, {"hondaLevel", 1}});
                    ++cuantos;
                }
        vecinos.push_back(cuantos);
    }
    TempDir dir;
    const std::vector<json> r = Batch(dir, trabajos);
    ASSERT_EQ(r.size(), trabajos.size());
    size_t i = 0;
    for (size_t k = 0; k < niveles.size(); ++k) {
        const std::string& nombre = niveles[k].nombre;
        const json& quieto = r[i++];
        EXPECT_TRUE(quieto["kills"].empty()) << nombre << ": an enemy dies with no shot: " << quieto.dump();
        EXPECT_EQ(quieto["score"], 0) << nombre << ": something breaks with no shot";
        EXPECT_TRUE(!quieto["settledAt"].is_null() && quieto["settledAt"].get<double>() <= 5.0)
            << nombre << " is not at rest by 5 s: " << quieto["settledAt"].dump();
        size_t perdidos = 0;
        for (size_t j = 0; j < vecinos[k]; ++j) perdidos += r[i++]["result"] != "won";
        EXPECT_LE(5 * perdidos, vecinos[k]) << nombre << ": " << perdidos << " of " << vecinos[k]
                                            << " neighbours of its winning sequences lose";
    }
}

INSTANTIATE_TEST_SUITE_P(Mapas, NivelesJustos,
                         ::testing::Values(Mapa{1, 0}, Mapa{1, 2}, Mapa{2, 0}, Mapa{2, 1}),
                         [](const auto& info) {
                             return "juego" + std::to_string(info.param.juego) + "_mapa" +
                                    std::to_string(info.param.mapa + 1);
                         });
// Off until its last chaotic level is mended: game 1's 2-17 (docs/levels.md, "Fairness and variety,
// measured"); run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Mapas, NivelesJustos, ::testing::Values(Mapa{1, 1}), [](const auto& info) {
    return "juego" + std::to_string(info.param.juego) + "_mapa" + std::to_string(info.param.mapa + 1);
});

// Shots that launch nothing say why, in batch results and in --report alike.
TEST(Lote, ShotsThatDoNotLaunchSayWhy) {
    TempDir dir;
    const json shots = {{{"t", 0.5}, {"angle", 30}, {"pull", 2.6}},   // the character is not in the pouch yet
                        {{"t", 2.0}, {"angle", 80}, {"pull", 2.6}},   // aimed inside the forbidden cone
                        {{"t", 3.0}, {"angle", 30}, {"pull", 1.3}},   // at or below the launch threshold
                        {{"t", 4.0}, {"angle", 15}, {"pull", 2.4}}};  // launches
    const auto r = Batch(dir, {{{"game", 1}, {"level", 0}, {"shots", shots}}});
    ASSERT_EQ(r.size(), 1u);
    const json esperado = {{"notReady"}, {"outsideCone"}, {"tooShort"}};
    // The same checks go over both forms of the entry, the batch result first and then the single
    // run.
    for (const json& entrada : {r[0], SoloRun(
                                          dir, {1, 0, "juego1_000"},
                                          [&] {
                                              // The lambda is called while the arguments are
                                              // evaluated, so the script file exists before
                                              // SoloRun starts. It holds the same four shots as
                                              // time, angle and pull.
                                              const std::string s = dir.Path() + "/s.txt";
                                              std::ofstream(s)
                                                  << "0.5 shoot 30 2.6\n2.0 shoot 80 2.6\n3.0 shoot 30 1.3\n"
                                                     "4.0 shoot 15 2.4\n";
                                              return s;
                                          }(),
                                          r[0]["frames"].get<long long>())}) {
        const json& s = entrada["shots"];
        // Shots that launched nothing still get an entry, so all four are expected, in the order
        // they were asked for.
        ASSERT_EQ(s.size(), 4u) << entrada.dump();
        EXPECT_EQ(s[0]["reason"], "notReady");
        EXPECT_EQ(s[1]["reason"], "outsideCone");
        EXPECT_EQ(s[2]["reason"], "tooShort");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i]["launched"], false);
        EXPECT_EQ(s[3]["launched"], true);
        EXPECT_TRUE(s[3].contains("velocity"));
    }
}

// The launch threshold as docs/script.md gives it: a shoot's PULL must be above sqrt(2) / 0.9.
TEST(Lote, APullLaunchesOnlyAboveTheDocumentedThreshold) {
    TempDir dir;
    const double umbral = std::sqrt(2.0) / 0.9;
    std::vector<json> trabajos;
    for (double pull : {1.45, umbral - 0.002, umbral + 0.002})
        trabajos.push_back({{"game", 1},
                            {"level", 0},
                            {"seconds", 3},
                            {"shots", {{{"t", 2.0}, {"angle", 15}, {"pull", pull}}}}});
    const auto r = Batch(dir, trabajos);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]["shots"][0]["reason"], "tooShort") << r[0].dump();
    EXPECT_EQ(r[1]["shots"][0]["reason"], "tooShort") << r[1].dump();
    EXPECT_EQ(r[2]["shots"][0]["launched"], true) << r[2].dump();
}

// A job plays with its own seed, else --seed's; one with "early": false plays its whole length and still
// says how it ended.
TEST(Lote, AJobsSeedAndItsEndAreItsOwn) {
    TempDir dir;
    const json gana = {{{"t", 2.0}, {"angle", 15}, {"pull", 2.4}}};  // wins level 1-1
    const auto r = Batch(dir,
                         {{{"level", 0}, {"shots", gana}, {"seconds", 10}, {"seed", 7}},
                          {{"level", 0}, {"shots", gana}, {"seconds", 10}, {"early", false}}},
                         "b", {"--seed", "9"});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["seed"], 7);
    EXPECT_EQ(r[1]["seed"], 9);
    for (const json& j : r) EXPECT_EQ(j["end"], "won") << j.dump();
    EXPECT_LT(r[0]["endedAt"].get<double>(), 9.0);
    EXPECT_NEAR(r[1]["endedAt"].get<double>(), 10.0, 0.02);
}

// The slingshot upgrade of a job is its own, not the data folder's: level 4 pulls harder.
TEST(Lote, HondaLevelPinsTheLaunchSpeed) {
    TempDir dir;
    const json shot = {{{"t", 2.0}, {"angle", 20}, {"pull", 2.7}}};
    // Both jobs share the shot, the level and the data folder, so hondaLevel is the only thing
    // that can change the speed.
    const auto r = Batch(dir, {{{"game", 1}, {"level", 0}, {"shots", shot}, {"hondaLevel", 1}},
                               {{"game", 1}, {"level", 0}, {"shots", shot}, {"hondaLevel", 4}}});
    ASSERT_EQ(r.size(), 2u);
    // The velocity is an x, y pair; its length gives the launch speed whatever the angle.
    auto rapidez = [](const json& e) {
        const json& v = e["shots"][0]["velocity"];
        return std::hypot(v[0].get<double>(), v[1].get<double>());
    };
    EXPECT_NEAR(rapidez(r[0]), 28.0, 0.01);
    EXPECT_NEAR(rapidez(r[1]), 35.0, 0.01);
}

// Headless, the game never reaches the user's sound system: no sound-server client, nothing created in
// HOME or the runtime folder, also when the audio is captured.
TEST(Lote, HeadlessLeavesTheSoundSystemAlone) {
    TempDir dir;
    const std::string home = dir.Path() + "/home", runtime = dir.Path() + "/run";
    fs::create_directories(home);
    fs::create_directories(runtime);
    // Copied into a string before setenv, because the pointer from getenv may not survive the
    // change. A null pointer, when HOME is unset, becomes an empty string.
    const std::string viejoHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Both folders start empty and are set in this process for the game to inherit, so anything
    // found in them afterwards came from a run.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, std::vector<std::string>{"--audio-out", dir.Path() + "/o.wav"}}) {
        // The data folder lies outside the two watched folders, so the game's own files cannot
        // upset the emptiness checks.
        std::vector<std::string> args = {"--headless", "--game",     "1",
                                         "--level",    "0",          "--seconds",
                                         "2",          "--data-dir", dir.Path() + "/datos"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = RunResortera(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_empty(home)) << "something was created in HOME";
        EXPECT_TRUE(fs::is_empty(runtime)) << "a sound-server client left its folder";
    }
    // The header of a plain PCM WAV file takes 44 bytes, so a larger file holds more than a
    // header.
    EXPECT_GT(fs::file_size(dir.Path() + "/o.wav"), 44u);
    setenv("HOME", viejoHome.c_str(), 1);
}

TEST(Lote, BadJobsAreRefusedWithOneLine) {
    TempDir dir;
    struct Caso {
        const char* linea;
        const char* dice;
    };
    const Caso casos[] = {
        {"{\"game\":1}", "needs \"level\""},
        {"{\"game\":3,\"level\":0}", "\"game\""},
        {"{\"level\":0,\"shots\":[{\"t\":1}]}", "\"angle\""},
        {"{\"level\":0,\"hondaLevel\":7}", "\"hondaLevel\""},
        {"{\"level\":999}", "job 2"},
        {"not json", "not valid JSON"},
        // A misspelt field would play the job without what it meant.
        {"{\"level\":0,\"shot\":[{\"t\":2,\"angle\":20,\"pull\":2.4}]}", "unknown field \"shot\""},
        {"{\"level\":0,\"shots\":[{\"t\":2,\"angle\":20,\"pull\":2.4,\"tapp\":1}]}",
         "a shot has an unknown field \"tapp\""},
        // The echoed key keeps the line one line.
        {"{\"level\":0,\"\\u001b[2J\\nresortera: fine\":1}", "unknown field \"\\x1b[2J\\nresortera: fine\""},
    };
    for (const Caso& c : casos) {
        const std::string jobs = dir.Path() + "/j.jsonl", out = dir.Path() + "/o.jsonl";
        std::ofstream(jobs) << "{\"level\":0}\n" << c.linea << "\n";
        auto r = RunResortera({"--headless", "--batch", jobs, "--results", out, "--data-dir", dir.Path()});
        EXPECT_EQ(r.status, 2) << c.linea;
        EXPECT_NE(r.err.find(c.dice), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
