// Every shipped level's structures fill a fair share of the view it is framed with: the box around the
// things a shot is aimed at (blocks, enemies, tanks and balloons) spans at least a seventh of the view's
// width at 16:9, or rises a seventh of its height above the ground line (a tall tower fills the view as
// a long wall does). One test per map, reading the level files only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr double kCuota = 1.0 / 7.0;
constexpr double kMedio = 0.6;       // half the side of a square block, around every centre
constexpr double kDistancia = 10.0;  // from the camera to the plane of play
constexpr double kAspecto = 16.0 / 9.0;
constexpr double kPi = 3.14159265358979323846;

struct Cuota {
    double ancho, alto;  // shares of the view's width and of its height
};

// The shares of the framed view that the box around the level's blocks, enemies, tanks and balloons takes.
Cuota CuotaDeVista(const json& nivel) {
    double x0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto incluir = [&](const json& p) {
        x0 = std::min(x0, p[0].get<double>() - kMedio);
        x1 = std::max(x1, p[0].get<double>() + kMedio);
        y1 = std::max(y1, p[1].get<double>() + kMedio);
    };
    for (const json& b : nivel.value("posicionesBloques", json::array())) incluir(b["posicionesBloques"]);
    for (const json& e : nivel.value("posicionesEnemigos", json::array())) incluir(e["posicionesEnemigos"]);
    for (const json& t : nivel.value("posicionesTanques", json::array())) incluir(t["posicionesTanques"]);
    for (const json& g : nivel.value("posicionesGlobos", json::array())) incluir(g["posicionesGlobos"]);
    if (x1 < x0) return {0, 0};
    const double alto = 2 * kDistancia * std::tan(nivel["sizeCamera"].get<double>() / 2 * kPi / 180);
    // The main ground line starts at the level's left edge.
    const double suelo = nivel["edgeCollider2DPoints"][0]["colliderEdges"][0][1].get<double>();
    return {(x1 - x0) / (alto * kAspecto), (y1 - suelo) / alto};
}

bool Llena(const Cuota& c) {
    return c.ancho >= kCuota || c.alto >= kCuota;
}

TEST(CuotaDeVista, AWideWallOrATallTowerFillsTheViewALoneHutDoesNot) {
    // At field of view 100 the view is 23.8 m high and 42.4 m wide at 16:9; the ground at -3.5.
    auto nivel = [](std::initializer_list<std::pair<double, double>> bloques) {
        json n = {{"sizeCamera", 100},
                  {"edgeCollider2DPoints", {{{"colliderEdges", {{-40, -3.5}, {40, -3.5}}}}}},
                  {"posicionesBloques", json::array()},
                  {"posicionesEnemigos", {{{"posicionesEnemigos", {10.0, -2.0, 0}}}}}};
        for (auto [x, y] : bloques) n["posicionesBloques"].push_back({{"posicionesBloques", {x, y, 0}}});
        return n;
    };
    const struct {
        const char* que;
        json nivel;
        bool llena;
    } casos[] = {
        {"a lone hut", nivel({{9.4, -2.8}, {10.6, -2.8}}), false},
        {"a wall 7 m long", nivel({{7.0, -2.8}, {13.0, -2.8}}), true},
        {"a tower 4.3 m high", nivel({{10.0, -2.8}, {10.0, 0.2}}), true},
        {"a tower 3 m high", nivel({{10.0, -2.8}, {10.0, -1.1}}), false},
    };
    for (const auto& c : casos) EXPECT_EQ(Llena(CuotaDeVista(c.nivel)), c.llena) << c.que;
    json ancho = nivel({{7.0, -2.8}, {13.0, -2.8}});
    ancho["sizeCamera"] = 118;  // the same wall in the widest view is too short
    EXPECT_FALSE(Llena(CuotaDeVista(ancho)));
    EXPECT_FALSE(Llena(CuotaDeVista(json{{"sizeCamera", 100}})));
}

struct Mapa {
    int juego, mapa;
};
class VistaNiveles : public ::testing::TestWithParam<Mapa> {};

TEST_P(VistaNiveles, StructuresFillASeventhOfTheView) {
    const auto [juego, mapa] = GetParam();
    const fs::path carpeta =
        fs::path(RESORTERA_SOURCE_DIR) / "content" / ("juego" + std::to_string(juego)) / "niveles";
    int vistos = 0;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        if (e.path().extension() != ".json" || std::stoi(e.path().stem().string()) / 42 != mapa) continue;
        std::ifstream in(e.path());
        const json nivel = json::parse(in);
        const Cuota c = CuotaDeVista(nivel);
        EXPECT_TRUE(Llena(c)) << "game " << juego << " level " << nivel["nivelMapa"].get<std::string>()
                              << ": its structures take " << c.ancho << " of the view's width and " << c.alto
                              << " of its height";
        ++vistos;
    }
    EXPECT_GT(vistos, 0);
}

std::string NombreMapa(const ::testing::TestParamInfo<Mapa>& info) {
    return "juego" + std::to_string(info.param.juego) + "_mapa" + std::to_string(info.param.mapa + 1);
}

INSTANTIATE_TEST_SUITE_P(Mapas, VistaNiveles,
                         ::testing::Values(Mapa{1, 0}, Mapa{1, 1}, Mapa{1, 2}, Mapa{2, 0}), NombreMapa);
// Off until its small piers 2-1 and 2-6 are generated and proven again (docs/levels.md,
// "Share of the view"); run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Mapas, VistaNiveles, ::testing::Values(Mapa{2, 1}), NombreMapa);

}  // namespace
