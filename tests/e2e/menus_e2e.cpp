#include <gtest/gtest.h>

#include <cmath>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/DatosSO.h"
#include "economy/save_app.h"
#include "engine/platform/Files.h"
#include "support/RunBinary.h"

namespace {

using nlohmann::json;
using testing_support::LeerJson;
using testing_support::RunResortera;
using testing_support::TempDir;

// One headless run from scene 0 with `script`; returns the report.
json Jugar(const TempDir& data, const std::string& script, double seconds, int* status = nullptr) {
    const std::string archivo = data.Path() + "/script.txt";
    std::ofstream(archivo) << script;
    const std::string report = data.Path() + "/report.json";
    std::remove(report.c_str());
    auto r = RunResortera({"--headless", "--script", archivo, "--seconds", std::to_string(seconds),
                           "--report", report, "--data-dir", data.Path()});
    if (status) *status = r.status;
    EXPECT_EQ(r.status, 0) << r.err;
    return LeerJson(report);
}

// A wallet on record in `data` before the game starts; the test process lets go of the folder after.
void GuardarCartera(const TempDir& data, int monedas, int diamantes) {
    {
        ASSERT_TRUE(engine::OpenDataFolder(data.Path()).Ok());
        save_test::SaveApp app;
        app.Wallet().Coins() = monedas;
        app.Wallet().Diamantes() = diamantes;
        ASSERT_TRUE(Juego1::DatosSO::GuardarDatos1());
    }
    static TempDir otra;  // switching folders lets go of this one's lock, for the game to take
    ASSERT_TRUE(engine::OpenDataFolder(otra.Path()).Ok());
}

std::vector<std::string> Escenas(const json& report) {
    return report["scenes"].get<std::vector<std::string>>();
}

// The whole way a player takes: consent, maps, level 1 from its button, a win, back to the menu, and
// level 2 opened by that win.
TEST(Menus, FromSceneZeroToALevelAndBackUnlocksTheNextLevel) {
    TempDir data;
    const json j = Jugar(data,
                         "0.5 press BotonJuego1\n"
                         "2.0 press BotonMapas\n"  // the consent panel still covers the main menu
                         "2.2 press BotonAceptarPrivacidad\n"
                         "3.0 press BotonMapas\n"
                         "3.5 press BotonMapa0\n"
                         "4.0 press BotonNivel1\n"  // locked: nothing happens
                         "4.5 press BotonNivel0\n"
                         "6.8 shoot 15 2.4\n"  // the level's solution, 2 s after the level opens
                         "14 press BotonSiguiente\n"
                         "16 press BotonSalir\n"
                         "18 press BotonMapas\n"
                         "18.5 press BotonMapa0\n"
                         "19 press BotonNivel1\n",
                         21);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(Escenas(j), (std::vector<std::string>{"seleccion", "menu", "juego", "menu", "juego"}));
    ASSERT_EQ(j["levels"].size(), 2u) << j.dump();
    EXPECT_EQ(j["levels"][0]["level"], 0);
    EXPECT_EQ(j["levels"][0]["result"], "won");
    EXPECT_EQ(j["levels"][1]["level"], 1);
    ASSERT_EQ(j["missedPresses"].size(), 1u) << j["missedPresses"].dump();
    EXPECT_EQ(j["missedPresses"][0]["name"], "BotonMapas");
    EXPECT_DOUBLE_EQ(j["missedPresses"][0]["t"].get<double>(), 2.0);

    auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
    ASSERT_EQ(p.status, 0) << p.err;
    const json records = json::parse(p.out, nullptr, false);
    const auto& niveles = records["games"][0]["levels"];
    EXPECT_EQ(niveles["score"][0], j["levels"][0]["score"]);
    EXPECT_EQ(niveles["nivelesDesbloqueado"][1], true);

    // A second run: consent was given, the main menu shows at once and the consent button is not there.
    const json segunda = Jugar(data,
                               "0.5 press BotonJuego1\n"
                               "2.0 press BotonAceptarPrivacidad\n"
                               "2.2 press BotonMapas\n"
                               "2.7 press BotonMapa0\n"
                               "3.2 press BotonNivel1\n",
                               4.5);
    EXPECT_EQ(Escenas(segunda), (std::vector<std::string>{"seleccion", "menu", "juego"}));
    ASSERT_EQ(segunda["missedPresses"].size(), 1u);
    EXPECT_EQ(segunda["missedPresses"][0]["name"], "BotonAceptarPrivacidad");
    ASSERT_EQ(segunda["levels"].size(), 1u);
    EXPECT_EQ(segunda["levels"][0]["level"], 1);
}

// The exchange pays at the table's rates and ignores an offer the diamonds cannot pay; the advert pays 50.
TEST(Menus, TheShopExchangesDiamondsAndTheAdvertPaysFiftyCoins) {
    TempDir data;
    GuardarCartera(data, 0, 1250);
    const json j = Jugar(data,
                         "0.5 press BotonJuego1\n"
                         "2.0 press BotonAceptarPrivacidad\n"
                         "2.5 press BotonTienda\n"
                         "3.0 press BotonComprarCoins0\n"  // 50 diamonds: +100
                         "3.2 press BotonComprarCoins5\n"  // 1200 diamonds: +4200
                         "3.4 press BotonComprarCoins1\n"  // 0 left: nothing
                         "3.6 press BotonRecompensa\n"     // the advert plays 5 s, then pays
                         "9.5 press BotonAtras\n"
                         "10 press BotonMapas\n",
                         10.5);
    EXPECT_EQ(j["wallet"]["coins"], 100 + 4200 + 50);
    EXPECT_EQ(j["wallet"]["diamonds"], 0);
    EXPECT_TRUE(j["missedPresses"].empty()) << j["missedPresses"].dump();

    auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
    const json records = json::parse(p.out, nullptr, false);
    EXPECT_EQ(records["wallet"]["Coins"], 4350);
    EXPECT_EQ(records["wallet"]["Diamantes"], 0);
}

// The main menu's powers shop and upgrades screen spend the wallet and write at once: the next level
// plays with them (a full pull of the upgraded slingshot leaves at 30 instead of 28).
TEST(Menus, ThePowersShopAndTheUpgradesOfTheMainMenuSpendCoinsAndLastIntoTheLevel) {
    TempDir data;
    GuardarCartera(data, 250, 0);
    const json j = Jugar(data,
                         "0.5 press BotonJuego1\n"
                         "2.0 press BotonAceptarPrivacidad\n"
                         "2.5 press BotonPoderes\n"
                         "3.0 press BotonSeleccionPoder0\n"
                         "3.3 press BotonComprarProducto0\n"  // 5 lasers for 100
                         "3.6 press BotonSalirTiendaPoderes\n"
                         "4.0 press BotonMejoras\n"
                         "4.4 press BotonSeleccion1\n"
                         "4.8 press BotonMejoraHonda\n"  // slingshot level 2 for 100
                         "5.2 back\n"
                         "5.6 press BotonMapas\n"
                         "6.0 press BotonMapa0\n"
                         "6.4 press BotonNivel0\n"
                         "8.7 shoot 20 2.7\n",
                         12);
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(j["missedPresses"].empty()) << j["missedPresses"].dump();
    EXPECT_EQ(j["wallet"]["coins"], 56) << j.dump();  // 50 left, then the level's three-star win
    ASSERT_EQ(j["levels"].size(), 1u);
    const auto& tiro = j["levels"][0]["shots"][0];
    ASSERT_TRUE(tiro["launched"].get<bool>()) << tiro.dump();
    const double vx = tiro["velocity"][0], vy = tiro["velocity"][1];
    EXPECT_NEAR(std::hypot(vx, vy), 30.0, 0.05);

    auto p = RunResortera({"--print-records", "--data-dir", data.Path()});
    ASSERT_EQ(p.status, 0) << p.err;
    const json records = json::parse(p.out, nullptr, false);
    const auto& juego = records["games"][0];
    EXPECT_EQ(juego["progress"]["CantidadPoderes"][0], 5) << juego.dump();
    EXPECT_EQ(juego["progress"]["NivelHonda"], 2);
}

// The options screen of the main menu holds the comfort switches; a switch is stored at once.
TEST(Menus, TheOptionsScreenStoresReducedMotion) {
    TempDir data;
    const json j = Jugar(data,
                         "0.5 press BotonJuego1\n2.0 press BotonAceptarPrivacidad\n2.5 press BotonOpciones\n"
                         "3.0 press BotonMovimientoReducido\n",
                         3.5);
    EXPECT_TRUE(j["missedPresses"].empty()) << j["missedPresses"].dump();
    std::ifstream in(data.Path() + "/preferences.json");
    const json preferencias = json::parse(in, nullptr, false);
    EXPECT_EQ(preferencias["int"]["MovimientoReducido"], 1) << preferencias.dump();
}

// Escape walks back screen by screen to scene 0, where leaving takes a question and an answer.
TEST(Menus, TheBackKeyGoesBackOneScreenAndSceneZeroAsksBeforeQuitting) {
    TempDir data;
    int status = -1;
    const json j = Jugar(data,
                         "0.5 press BotonJuego1\n"
                         "2.0 press BotonAceptarPrivacidad\n"
                         "2.5 press BotonMapas\n"
                         "3.0 press BotonMapa0\n"
                         "3.5 back\n"  // levels -> maps
                         "3.8 press BotonMapa0\n"
                         "4.2 back\n"
                         "4.4 back\n"  // maps -> main menu
                         "4.8 press BotonTienda\n"
                         "5.2 back\n"  // shop -> main menu
                         "5.5 press BotonOpciones\n"
                         "5.9 back\n"                       // options -> main menu
                         "6.2 back\n"                       // main menu -> scene 0
                         "7.5 back\n"                       // scene 0 asks
                         "8.0 back\n"                       // and the question closes again
                         "8.5 press BotonConfirmarSalir\n"  // not on screen any more
                         "9.0 press BotonSalir\n"
                         "9.5 press BotonConfirmarSalir\n",
                         30, &status);
    EXPECT_EQ(Escenas(j), (std::vector<std::string>{"seleccion", "menu", "seleccion"}));
    std::vector<std::string> fallidas;
    for (const auto& f : j["missedPresses"]) fallidas.push_back(f["name"]);
    EXPECT_EQ(fallidas, (std::vector<std::string>{"BotonConfirmarSalir"}));
}

TEST(Menus, GameWithoutALevelOpensItsMenuAndWithALevelJumpsIn) {
    TempDir data;
    const std::string report = data.Path() + "/report.json";
    auto menu = RunResortera(
        {"--headless", "--game", "2", "--seconds", "1", "--report", report, "--data-dir", data.Path()});
    ASSERT_EQ(menu.status, 0) << menu.err;
    EXPECT_EQ(Escenas(LeerJson(report)), (std::vector<std::string>{"seleccion", "menu"}));
    auto nivel = RunResortera({"--headless", "--game", "2", "--level", "1", "--seconds", "1", "--report",
                               report, "--data-dir", data.Path()});
    ASSERT_EQ(nivel.status, 0) << nivel.err;
    const json j = LeerJson(report);
    EXPECT_EQ(Escenas(j), (std::vector<std::string>{"seleccion", "juego"}));
    EXPECT_EQ(j["levels"][0]["level"], 1);
}

}  // namespace
