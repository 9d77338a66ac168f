#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::LeerJson;
using testing_support::RunResortera;
using testing_support::TempDir;

// The number of collectibles the shipped level holds.
std::size_t Caramelos(int juego, int nivel) {
    char nombre[8];
    std::snprintf(nombre, sizeof nombre, "%03d", nivel);
    const auto j = LeerJson(std::string(RESORTERA_SOURCE_DIR) + "/content/juego" + std::to_string(juego) +
                            "/niveles/" + nombre + ".json");
    return j.value("posicionesObjectosExtras", nlohmann::json::array()).size();
}

std::string Solucion(const std::string& nombre) {
    return std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/" + nombre;
}

struct Caso {
    int juego, nivel;
    const char* script;
    bool todosLosCaramelos = true;  // generated levels put one candy where most shots pass, not all
};

// The last two are built round a mechanism: a platform on a path over the canyon, a drawbridge over the
// harbour.
const Caso kCasos[] = {
    {1, 0, "juego1_000.txt"},  {1, 1, "juego1_001.txt"},         {1, 2, "juego1_002.txt"},
    {1, 3, "juego1_003.txt"},  {1, 4, "juego1_004.txt"},         {1, 5, "juego1_005.txt"},
    {1, 6, "juego1_006.txt"},  {1, 7, "juego1_007.txt"},         {1, 8, "juego1_008.txt"},
    {1, 9, "juego1_009.txt"},  {1, 10, "juego1_010.txt"},        {1, 11, "juego1_011.txt"},
    {1, 12, "juego1_012.txt"}, {1, 13, "juego1_013.txt"},        {2, 0, "juego2_000.txt"},
    {2, 1, "juego2_001.txt"},  {2, 2, "juego2_002.txt"},         {2, 3, "juego2_003.txt"},
    {2, 4, "juego2_004.txt"},  {2, 39, "juego2_039.txt", false}, {2, 75, "juego2_075.txt", false},
};

// Every shipped level has a scripted solution that wins it in the headless game and picks up every
// candy on the way where the level was built round it (one test per level, so they run side by side).
class NivelGanado : public ::testing::TestWithParam<Caso> {};

TEST_P(NivelGanado, ByItsScript) {
    const Caso& c = GetParam();
    TempDir data;
    const std::string report = data.Path() + "/report.json";
    auto r = RunResortera({"--headless", "--game", std::to_string(c.juego), "--level",
                           std::to_string(c.nivel), "--script", Solucion(c.script), "--seconds", "24",
                           "--report", report, "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = LeerJson(report);
    ASSERT_TRUE(j.is_object());
    ASSERT_EQ(j["levels"].size(), 1u);
    const auto& nivel = j["levels"][0];
    EXPECT_EQ(nivel["level"], c.nivel);
    EXPECT_EQ(nivel["result"], "won");
    EXPECT_EQ(nivel["enemiesLeft"], 0);
    EXPECT_GE(nivel["stars"].get<int>(), 1);
    if (c.todosLosCaramelos) {
        EXPECT_EQ(nivel["collectibles"].size(), Caramelos(c.juego, c.nivel)) << nivel["collectibles"];
    }
}

INSTANTIATE_TEST_SUITE_P(Niveles, NivelGanado, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return "juego" + std::to_string(info.param.juego) + "_" + std::to_string(info.param.nivel);
});

// A level played by script and confirmed with "BotonSiguiente" is saved: the best score, the next
// level unlocked and the coins of its stars show in the records afterwards.
TEST(Niveles, AConfirmedWinIsSavedAndShowsInTheRecords) {
    TempDir data;
    const std::string script = data.Path() + "/win.txt";
    std::ofstream(script) << "2.0 shoot 15 2.4\n9 press BotonSiguiente\n13 quit\n";
    const std::string report = data.Path() + "/report.json";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds", "30",
                           "--report", report, "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = LeerJson(report);
    const int score = j["levels"][0]["score"];
    const int stars = j["levels"][0]["stars"];
    ASSERT_EQ(j["levels"][0]["result"], "won");
    const int coins = stars == 3 ? 6 : (stars == 2 ? 3 : 1);
    EXPECT_EQ(j["wallet"]["coins"], coins);

    auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
    ASSERT_EQ(p.status, 0) << p.err;
    const auto records = nlohmann::json::parse(p.out, nullptr, false);
    ASSERT_TRUE(records.is_object()) << p.out;
    EXPECT_EQ(records["wallet"]["Coins"], coins);
    const auto& niveles = records["games"][0]["levels"];
    EXPECT_EQ(niveles["score"][0], score);
    EXPECT_EQ(niveles["nivelesDesbloqueado"][1], true);
    EXPECT_EQ(niveles["nivelesDesbloqueado"][2], false);
}

// The first win that picks up a level's whole set of candies stores them and pays one diamond; a later
// win of the same level finds them taken (not placed again, so none picked up) and pays no second diamond.
TEST(Niveles, AFullSetOfCandiesPaysOneDiamondOnce) {
    TempDir data;
    const std::string script = data.Path() + "/win.txt";
    std::ofstream(script) << "2.0 shoot 15 2.4\n9 press BotonSiguiente\n13 quit\n";
    const std::size_t caramelos = Caramelos(1, 0);
    ASSERT_GE(caramelos, 1u);
    for (int vez = 0; vez < 2; ++vez) {
        const std::string report = data.Path() + "/report.json";
        auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds",
                               "30", "--report", report, "--data-dir", data.Path()});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto j = LeerJson(report);
        ASSERT_EQ(j["levels"][0]["result"], "won");
        EXPECT_EQ(j["levels"][0]["collectibles"].size(), vez == 0 ? caramelos : 0u) << "play " << vez;
        EXPECT_EQ(j["wallet"]["diamonds"], 1) << "play " << vez;

        auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
        ASSERT_EQ(p.status, 0) << p.err;
        const auto records = nlohmann::json::parse(p.out, nullptr, false);
        ASSERT_TRUE(records.is_object()) << p.out;
        EXPECT_EQ(records["wallet"]["Diamantes"], 1) << "play " << vez;
        const auto& tomados = records["games"][0]["levels"]["listaColeccionables"][0]["coleccionables"];
        ASSERT_EQ(tomados.size(), caramelos);
        for (const auto& t : tomados) EXPECT_EQ(t, true);
    }
}

// A restart keeps the level's entry in the report, which then tells of the new attempt: after a confirmed
// three-star win, the restarted level is being played from nothing (its enemy back, no score, no stars),
// or is won again with its own score and stars; either way no candy is picked up, since the first win
// stored them all and they are not placed again. The records keep the first win.
TEST(Niveles, TheReportOfARestartedWinTellsOfTheNewAttempt) {
    struct Caso {
        const char* nombre;
        const char* despues;  // after the restart at 12 s
        const char* resultado;
        bool tresEstrellas;
        int enemigos;
    };
    const Caso casos[] = {
        {"restarted", "16 quit\n", "playing", false, 1},
        {"won again", "15 shoot 15 2.4\n22 quit\n", "won", true, 0},
    };
    ASSERT_GE(Caramelos(1, 0), 1u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempDir data;
        const std::string script = data.Path() + "/s.txt";
        std::ofstream(script) << "2 shoot 15 2.4\n9 press BotonSiguiente\n12 press BotonReiniciar\n"
                              << c.despues;
        const std::string report = data.Path() + "/report.json";
        auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds",
                               "30", "--report", report, "--data-dir", data.Path()});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto j = LeerJson(report);
        ASSERT_EQ(j["levels"].size(), 1u) << j.dump();
        const auto& n = j["levels"][0];
        EXPECT_EQ(n["result"], c.resultado);
        EXPECT_EQ(n["enemiesLeft"], c.enemigos);
        EXPECT_EQ(n["score"].get<int>() >= 50000, c.tresEstrellas) << n["score"];
        EXPECT_EQ(n["stars"], c.tresEstrellas ? 3 : 0);
        EXPECT_EQ(n["collectibles"], nlohmann::json::array());

        auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
        ASSERT_EQ(p.status, 0) << p.err;
        const auto records = nlohmann::json::parse(p.out, nullptr, false);
        ASSERT_TRUE(records.is_object()) << p.out;
        EXPECT_GE(records["games"][0]["levels"]["score"][0].get<int>(), 50000);
    }
}

}  // namespace
