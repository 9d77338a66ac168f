// Play as a player does it, through the headless binary on the shipped content: a restart while a
// character flies and after a win (on levels with tanks, balloons and water too), the next level, the
// game's last level, leaving from the pause menu and from the results. Each flow must still launch
// afterwards, end in the right scene and exit 0; the records the game would load next time (--print-records)
// hold what was won and nothing else.

#include <gtest/gtest.h>

#include <algorithm>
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

using testing_support::RunResortera;
using testing_support::TempDir;

constexpr int kSeleccion = 0;
constexpr int kJuego = 3;

// A stored solution with every command moved `desde` seconds later.
// The last level a game ships: its highest-numbered level file.
int UltimoNivel(int juego) {
    int ultimo = -1;
    const auto carpeta =
        std::string(RESORTERA_SOURCE_DIR) + "/content/juego" + std::to_string(juego) + "/niveles";
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        ultimo = std::max(ultimo, std::atoi(f.path().stem().string().c_str()));
    return ultimo;
}

std::string Solucion(const std::string& nombre, double desde = 0) {
    std::ifstream in(std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/" + nombre);
    std::ostringstream out;
    for (std::string linea; std::getline(in, linea);) {
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream partes(linea);
        double t = 0;
        partes >> t;
        out << t + desde << partes.rdbuf() << "\n";
    }
    return out.str();
}

// The stored three-star solution of a level (six coins when won).
std::string ArchivoTresEstrellas(int juego, int nivel) {
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, "juego%d_%03d_tres_estrellas.txt", juego, nivel);
    return nombre;
}
std::string TresEstrellas(int juego, int nivel) {
    return Solucion(ArchivoTresEstrellas(juego, nivel));
}

// What the report says of one level entry: a restart keeps its entry (its result is the new attempt's),
// a new level or a new visit of the game scene opens another.
struct Entrada {
    int nivel;
    const char* resultado;
    double lanzaDespues;  // a shot of this entry was launched after this time
};

struct Partida {
    const char* nombre;
    int juego, nivel;
    std::string script;
    int escena;  // where the run ends
    std::vector<Entrada> niveles;
    int monedas;               // the wallet afterwards: each confirmed win pays its stars' coins
    std::vector<int> ganados;  // levels with a best score on record, all others stay at 0
};

void PrintTo(const Partida& p, std::ostream* os) {
    *os << p.nombre;
}

const char kPrimerTiro[] = "2 shoot 15 2.4\n";  // wins level 1-1 with three stars

// A level won by its one-shot three-star solution, confirmed, restarted from the results and won the
// same way again: two payouts of six coins.
Partida DeNuevo(const char* nombre, int juego, int nivel) {
    const std::string tres = ArchivoTresEstrellas(juego, nivel);
    return {nombre,
            juego,
            nivel,
            Solucion(tres) + "9 press BotonSiguiente\n12 press BotonReiniciar\n" + Solucion(tres, 13) +
                "22 press BotonSiguiente\n26 quit\n",
            kJuego,
            {{nivel, "won", 12}},
            12,
            {nivel}};
}

std::vector<Partida> Partidas() {
    const int ultimo1 = UltimoNivel(1), ultimo2 = UltimoNivel(2);
    return {
        // Continue and next level pressed by name before anything is won: nothing is paid or saved.
        {"ContinueBeforeAWin",
         1,
         0,
         "1 press BotonSiguiente\n1.5 press BotonSiguienteNivel\n" + std::string(kPrimerTiro) + "7 quit\n",
         kJuego,
         {{0, "won", 1.5}},
         6,  // the win is settled when won, before any button
         {0}},
        {"RestartWhileACharacterFlies",
         1,
         0,
         std::string(kPrimerTiro) +
             "2.5 press BotonPausa\n2.7 press BotonPausaReiniciar\n5 shoot 15 2.4\n13 press BotonSiguiente\n"
             "17 quit\n",
         kJuego,
         {{0, "won", 2.7}},
         6,
         {0}},
        {"RestartAfterAWin",
         1,
         0,
         std::string(kPrimerTiro) +
             "9 press BotonSiguiente\n12 press BotonReiniciar\n15 shoot 15 2.4\n22 press BotonSiguiente\n"
             "26 quit\n",
         kJuego,
         {{0, "won", 12}},
         12,
         {0}},
        {"NextLevel",
         1,
         0,
         std::string(kPrimerTiro) + "9 press BotonSiguiente\n11 press BotonSiguienteNivel\n" +
             Solucion("juego1_001.txt", 11.3) + "30 press BotonSiguiente\n33 quit\n",
         kJuego,
         {{0, "won", 0}, {1, "won", 11}},
         12,
         {0, 1}},
        // A restart after a win on levels with tanks, balloons and water, whose first play blew,
        // popped and splashed them: the same three-star play wins the level again with three stars.
        DeNuevo("RestartATankLevelAfterAWin", 1, 15),
        DeNuevo("RestartABalloonLevelAfterAWin", 1, 17),
        DeNuevo("RestartAWaterLevelAfterAWin", 2, 56),
        // The next-level button of the last shipped level is pressed anyway: nothing opens, and a
        // restart from the results plays the same level again (a shot that does not win it: the entry
        // tells of the attempt under way).
        {"TheGamesLastLevel",
         1,
         ultimo1,
         TresEstrellas(1, ultimo1) + "18 press BotonSiguiente\n20 press BotonSiguienteNivel\n"
                                     "21 press BotonReiniciar\n25 shoot 25 2.6\n28 quit\n",
         kJuego,
         {{ultimo1, "playing", 21}},
         6,
         {ultimo1}},
        {"TheSecondGamesLastLevel",
         2,
         ultimo2,
         TresEstrellas(2, ultimo2) + "18 press BotonSiguiente\n20 press BotonSiguienteNivel\n"
                                     "21 press BotonReiniciar\n25 shoot 25 2.6\n28 quit\n",
         kJuego,
         {{ultimo2, "playing", 21}},
         6,
         {ultimo2}},
    };
}

// Leaving a level and coming back to it from the game selection.
std::vector<Partida> Salidas() {
    // Leaving a level opens the game's menu; the first visit asks for consent, then the way back in is
    // "Jugar", the first map and the level's button.
    const std::string volver = "press BotonAceptarPrivacidad\n";
    return {
        {"ExitFromPause",
         1,
         0,
         std::string(kPrimerTiro) + "3 press BotonPausa\n3.5 press BotonPausaSalir\n6 " + volver +
             "6.5 press BotonMapas\n7 press BotonMapa0\n7.5 press BotonNivel0\n11 shoot 15 2.4\n15 quit\n",
         kJuego,
         {{0, "playing", 0}, {0, "won", 7.5}},
         6,
         {0}},
        {"ExitFromTheResults",
         1,
         0,
         std::string(kPrimerTiro) + "9 press BotonSiguiente\n12 press BotonSalir\n15 " + volver +
             "15.5 press BotonMapas\n16 press BotonMapa0\n16.5 press BotonNivel0\n20 shoot 15 2.4\n24 quit\n",
         kJuego,
         {{0, "won", 0}, {0, "won", 16.5}},
         12,
         {0}},
        // Leaving the second level of a run: one entry per level played, none for the level number the
        // exit resets while the scene still shows.
        {"ExitFromTheNextLevel",
         1,
         0,
         std::string(kPrimerTiro) +
             "9 press BotonSiguiente\n11 press BotonSiguienteNivel\n13.5 shoot 15 2.4\n17 press BotonPausa\n"
             "17.5 press BotonPausaSalir\n20 " +
             volver +
             "20.5 press BotonMapas\n21 press BotonMapa0\n21.5 press BotonNivel1\n25 shoot 15 2.4\n29 quit\n",
         kJuego,
         {{0, "won", 0}, {1, "playing", 11}, {1, "playing", 21.5}},
         6,
         {0}},
        {"ExitThenBackToTheSelection",
         1,
         0,
         std::string(kPrimerTiro) + "3 press BotonPausa\n3.5 press BotonPausaSalir\n6 " + volver +
             "6.5 press BotonAtras\n9 quit\n",
         kSeleccion,
         {{0, "playing", 0}},
         0,
         {}},
    };
}

class Jugar : public ::testing::TestWithParam<Partida> {};

TEST_P(Jugar, LaunchesAgainEndsInTheRightSceneAndKeepsTheRecords) {
    const Partida& p = GetParam();
    TempDir data;
    const std::string script = data.Path() + "/script.txt";
    std::ofstream(script) << p.script;
    const std::string report = data.Path() + "/report.json";
    auto r =
        RunResortera({"--headless", "--game", std::to_string(p.juego), "--level", std::to_string(p.nivel),
                      "--script", script, "--seconds", "60", "--report", report, "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;

    std::ifstream in(report);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["scene"], p.escena);
    ASSERT_EQ(j["levels"].size(), p.niveles.size()) << j["levels"].dump();
    for (size_t i = 0; i < p.niveles.size(); ++i) {
        const auto& n = j["levels"][i];
        EXPECT_EQ(n["level"], p.niveles[i].nivel) << i;
        EXPECT_EQ(n["result"], p.niveles[i].resultado) << i;
        const auto& tiros = n["shots"];
        ASSERT_FALSE(tiros.empty()) << "entry " << i << " launched nothing";
        EXPECT_TRUE(tiros.back().value("launched", false)) << "entry " << i << ": " << tiros.back().dump();
        EXPECT_GT(tiros.back()["t"].get<double>(), p.niveles[i].lanzaDespues) << "entry " << i;
    }
    EXPECT_EQ(j["wallet"]["coins"], p.monedas);

    auto registros = RunResortera({"--print-records", "--data-dir", data.Path()});
    ASSERT_EQ(registros.status, 0) << registros.err;
    const auto rec = nlohmann::json::parse(registros.out, nullptr, false);
    ASSERT_TRUE(rec.is_object()) << registros.out;
    EXPECT_EQ(rec["wallet"]["Coins"], p.monedas);
    const auto& niveles = rec["games"][p.juego - 1]["levels"];
    const auto& scores = niveles["score"];
    for (size_t i = 0; i < scores.size(); ++i) {
        const bool ganado =
            std::find(p.ganados.begin(), p.ganados.end(), static_cast<int>(i)) != p.ganados.end();
        EXPECT_EQ(scores[i].get<int>() > 0, ganado) << "level " << i << " scored " << scores[i];
        if (ganado && i + 1 < niveles["nivelesDesbloqueado"].size()) {
            EXPECT_EQ(niveles["nivelesDesbloqueado"][i + 1], true) << "after level " << i;
        }
    }
}

std::string Nombre(const ::testing::TestParamInfo<Partida>& info) {
    return info.param.nombre;
}

INSTANTIATE_TEST_SUITE_P(Partidas, Jugar, ::testing::ValuesIn(Partidas()), Nombre);
INSTANTIATE_TEST_SUITE_P(Salidas, Jugar, ::testing::ValuesIn(Salidas()), Nombre);

}  // namespace
