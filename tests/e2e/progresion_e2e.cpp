#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::Leer;
using testing_support::RunResortera;
using testing_support::TempDir;

// Game 1's progress record as --print-records shows it.
nlohmann::json Progreso(const std::string& data) {
    auto p = RunResortera({"--print-records", "--data-dir", data});
    EXPECT_EQ(p.status, 0) << p.err;
    const auto j = nlohmann::json::parse(p.out, nullptr, false);
    return j.is_object() ? j["games"][0]["progress"] : nlohmann::json();
}

// Plays level `nivel` of game 1 by the script `lineas` in its own run over the data folder `data`;
// returns the level's report entry.
nlohmann::json Jugar(const std::string& data, int nivel, const std::string& lineas) {
    const std::string script = data + "/script.txt", report = data + "/report.json";
    std::ofstream(script) << lineas;
    auto r = RunResortera({"--headless", "--game", "1", "--level", std::to_string(nivel), "--script", script,
                           "--seconds", "40", "--report", report, "--data-dir", data});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(Leer(report), nullptr, false);
    return j.is_object() && !j["levels"].empty() ? j["levels"][0] : nlohmann::json();
}

// The stored solution of level `nivel`, confirmed with the results button once it is surely won.
std::string Ganar(int nivel) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "juego1_%03d.txt", nivel);
    return Leer(std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/" + nombre) +
           "20 press BotonSiguiente\n22 quit\n";
}

// Eight three-star wins give 8 x 25 = 200 experience: pass level 2 with nothing left over, and its
// two levels' rewards (four) waiting unclaimed.
TEST(Progresion, EightThreeStarWinsRaiseThePassToLevelTwoWithNoExperienceLeft) {
    TempDir data;
    for (int nivel = 0; nivel < 8; ++nivel) {
        const auto l = Jugar(data.Path(), nivel, Ganar(nivel));
        ASSERT_EQ(l["result"], "won") << "level " << nivel;
        ASSERT_GE(l["score"].get<int>(), 50000) << "level " << nivel;
        const auto p = Progreso(data.Path());
        EXPECT_EQ(p["Nivel"], nivel < 7 ? 1 : 2) << "after level " << nivel;
        EXPECT_EQ(p["ExpActual"], nivel < 7 ? 25 * (nivel + 1) : 0) << "after level " << nivel;
    }
    const auto p = Progreso(data.Path());
    for (const char* pista : {"productosReclamadosGratis", "productosReclamadosPago"})
        for (const auto& reclamado : p["ProductosReclamados"][pista]) EXPECT_EQ(reclamado, false);

    // In the menu: level 1's rewards (25 and 50 coins) are claimed, the free one twice (the second press
    // finds no button), and level 2's free one (a power pack); each pays once and is on record.
    const auto monedas = [&] {
        auto r = RunResortera({"--print-records", "--data-dir", data.Path()});
        return nlohmann::json::parse(r.out, nullptr, false)["wallet"]["Coins"].get<int>();
    };
    const int antes = monedas();
    const std::string script = data.Path() + "/menu.txt", report = data.Path() + "/menu.json";
    std::ofstream(script) << "0.5 press BotonJuego1\n2.0 press BotonAceptarPrivacidad\n2.5 press BotonPase\n"
                             "3.2 press BotonReclamarGratis0\n3.6 press BotonReclamarGratis0\n"
                             "4.0 press BotonReclamarPago0\n4.4 press BotonReclamarGratis1\n5 quit\n";
    auto r = RunResortera({"--headless", "--script", script, "--report", report, "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto menu = nlohmann::json::parse(Leer(report), nullptr, false);
    ASSERT_EQ(menu["missedPresses"].size(), 1u) << menu["missedPresses"].dump();
    EXPECT_EQ(menu["missedPresses"][0]["name"], "BotonReclamarGratis0");
    EXPECT_EQ(monedas(), antes + 25 + 50);
    const auto tras = Progreso(data.Path());
    const auto& gratis = tras["ProductosReclamados"]["productosReclamadosGratis"];
    const auto& pago = tras["ProductosReclamados"]["productosReclamadosPago"];
    EXPECT_EQ(gratis[0], true);
    EXPECT_EQ(gratis[1], true);
    EXPECT_EQ(pago[0], true);
    EXPECT_EQ(pago[1], false);
    EXPECT_GT(tras["CantidadPoderes"], p["CantidadPoderes"]) << "level 2's free reward is a power pack";
}

// Level 11 (index 10) breaks glass blocks: a won run adds them to the glass requirement (slot 0); a lost run
// of the same level, glass broken and all, leaves the stored progress as it was.
TEST(Progresion, GlassBrokenInAWonLevelAdvancesTheGlassMissionAndALostLevelAddsNothing) {
    TempDir data;
    const auto ganado = Jugar(data.Path(), 10, Ganar(10));
    ASSERT_EQ(ganado["result"], "won");
    const auto tras = Progreso(data.Path());
    const int vidrio = tras["Misiones"]["progresoQuest"][0];
    EXPECT_GT(vidrio, 0);

    // The zebra breaks into the glass rooms; the three that follow fall short, so enemies remain.
    const auto perdido =
        Jugar(data.Path(), 10,
              "2 shoot 45 2.7\n3.61 tap\n6 shoot 40 1.6\n10 shoot 40 1.6\n14 shoot 40 1.6\n33 quit\n");
    ASSERT_EQ(perdido["result"], "lost");
    ASSERT_GT(perdido["score"].get<int>(), 0);  // something broke
    EXPECT_EQ(Progreso(data.Path())["Misiones"], tras["Misiones"]);
    EXPECT_EQ(Progreso(data.Path())["ExpActual"], tras["ExpActual"]);
}

// Level 11 won, then level 12 reached with "BotonSiguienteNivel" and won in the same run: the second
// win adds only what level 12 broke (a glass block or two), not level 11's tally a second time.
TEST(Progresion, TheNextLevelsTallyStartsFromZero) {
    TempDir solo, seguidos;
    ASSERT_EQ(Jugar(solo.Path(), 10, Ganar(10))["result"], "won");
    const int vidrio11 = Progreso(solo.Path())["Misiones"]["progresoQuest"][0];
    ASSERT_GT(vidrio11, 2);

    std::string script = Leer(std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/juego1_010.txt") +
                         "20 press BotonSiguiente\n22 press BotonSiguienteNivel\n";
    // Level 12's solution, 23 s later: the rebuild after "next level" is done by then.
    std::istringstream siguiente(Leer(std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/juego1_011.txt"));
    for (std::string linea; std::getline(siguiente, linea);) {
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream campos(linea);
        double t = 0;
        std::string resto;
        campos >> t;
        std::getline(campos, resto);
        script += std::to_string(t + 23) + resto + "\n";
    }
    script += "45 press BotonSiguiente\n47 quit\n";
    const std::string report = seguidos.Path() + "/report.json", ruta = seguidos.Path() + "/script.txt";
    std::ofstream(ruta) << script;
    auto r = RunResortera({"--headless", "--game", "1", "--level", "10", "--script", ruta, "--seconds", "50",
                           "--report", report, "--data-dir", seguidos.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto p = Progreso(seguidos.Path());
    ASSERT_EQ(p["ExpActual"], 50);  // both levels won
    const int vidrio = p["Misiones"]["progresoQuest"][0];
    EXPECT_GE(vidrio, vidrio11 - 2);  // level 11 counted once (its physics may differ by a block)
    EXPECT_LT(vidrio - vidrio11, vidrio11);
}

}  // namespace
