// Every shipped map's levels look different: the block layout of a level (shapes, turns and places,
// ignoring the material and where along the ground it stands) is not repeated within its map, appears
// at most twice in its game, and game 2 never reuses one of game 1. One test per map.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// One block of a layout: shape (the type within its family), turn and place in quarter units, so
// that a block nudged by a few centimetres still counts as the same figure.
using Pieza = std::tuple<int, long, long, long>;
using Disposicion = std::vector<Pieza>;

long Cuartos(double v) {
    return std::lround(v * 4.0);
}

// The layout of a level's blocks, moved so that its leftmost block stands at x = 0.
Disposicion DisposicionDe(const json& nivel) {
    Disposicion d;
    const json& bloques = nivel.value("posicionesBloques", json::array());
    if (bloques.empty()) return d;
    double x0 = 1e9;
    for (const json& b : bloques) x0 = std::min(x0, b["posicionesBloques"][0].get<double>());
    for (const json& b : bloques) {
        const double giro = std::fmod(std::fmod(b.value("rotacionesObjectosZ", 0.0), 180.0) + 180.0, 180.0);
        d.emplace_back(b["tipoDeBloque"].get<int>() % 5, std::lround(giro),
                       Cuartos(b["posicionesBloques"][0].get<double>() - x0),
                       Cuartos(b["posicionesBloques"][1].get<double>()));
    }
    std::sort(d.begin(), d.end());
    return d;
}

struct Nivel {
    int juego, nivel;
    Disposicion disposicion;
    std::string Etiqueta() const {
        return "game " + std::to_string(juego) + " " + std::to_string(nivel / 42 + 1) + "-" +
               std::to_string(nivel % 42 + 1);
    }
};

std::vector<Nivel> Niveles(int juego) {
    std::vector<Nivel> v;
    const fs::path carpeta =
        fs::path(RESORTERA_SOURCE_DIR) / "content" / ("juego" + std::to_string(juego)) / "niveles";
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().extension() == ".json") {
            std::ifstream in(e.path());
            v.push_back({juego, std::stoi(e.path().stem().string()), DisposicionDe(json::parse(in))});
        }
    std::sort(v.begin(), v.end(), [](const Nivel& a, const Nivel& b) { return a.nivel < b.nivel; });
    return v;
}

TEST(DisposicionDeBloques, IgnoresMaterialAndPlaceButNotShapeOrTurn) {
    auto nivel = [](int tipo, double x, double rot) {
        return json{
            {"posicionesBloques",
             {{{"posicionesBloques", {x, -2.8, 0}}, {"tipoDeBloque", tipo}, {"rotacionesObjectosZ", rot}},
              {{"posicionesBloques", {x + 2.4, -2.8, 0}}, {"tipoDeBloque", 5}}}}};
    };
    const Disposicion base = DisposicionDe(nivel(1, 9.0, 0));
    EXPECT_EQ(base, DisposicionDe(nivel(11, 12.5, 180)));  // stone instead of glass, further out, turned over
    EXPECT_EQ(base, DisposicionDe(nivel(6, 9.05, 0)));     // a few centimetres off
    EXPECT_NE(base, DisposicionDe(nivel(2, 9.0, 0)));      // a short plank instead of a long one
    EXPECT_NE(base, DisposicionDe(nivel(1, 9.0, 90)));     // standing up
    EXPECT_TRUE(DisposicionDe(json::object()).empty());
}

struct Mapa {
    int juego, mapa;
};
class VariedadNiveles : public ::testing::TestWithParam<Mapa> {};

TEST_P(VariedadNiveles, NoBlockLayoutIsRepeated) {
    const auto [juego, mapa] = GetParam();
    std::map<Disposicion, std::vector<std::string>> enJuego, enJuego1;
    const std::vector<Nivel> propios = Niveles(juego);
    for (const Nivel& n : propios)
        if (!n.disposicion.empty()) enJuego[n.disposicion].push_back(n.Etiqueta());
    if (juego == 2)
        for (const Nivel& n : Niveles(1))
            if (!n.disposicion.empty()) enJuego1[n.disposicion].push_back(n.Etiqueta());
    std::map<Disposicion, std::string> enMapa;
    for (const Nivel& n : propios) {
        if (n.nivel / 42 != mapa || n.disposicion.empty()) continue;
        const auto [it, nuevo] = enMapa.emplace(n.disposicion, n.Etiqueta());
        EXPECT_TRUE(nuevo) << n.Etiqueta() << " repeats the block layout of " << it->second;
        const auto& todos = enJuego[n.disposicion];
        EXPECT_LE(todos.size(), 2u) << n.Etiqueta() << " shares its block layout with " << todos.size() - 1
                                    << " other levels of its game, first " << todos.front();
        if (auto g1 = enJuego1.find(n.disposicion); g1 != enJuego1.end())
            ADD_FAILURE() << n.Etiqueta() << " reuses the block layout of " << g1->second.front();
    }
    EXPECT_FALSE(enMapa.empty());
}

std::string NombreMapa(const ::testing::TestParamInfo<Mapa>& info) {
    return "juego" + std::to_string(info.param.juego) + "_mapa" + std::to_string(info.param.mapa + 1);
}

INSTANTIATE_TEST_SUITE_P(Mapas, VariedadNiveles,
                         ::testing::Values(Mapa{1, 0}, Mapa{1, 1}, Mapa{1, 2}, Mapa{2, 0}, Mapa{2, 1}),
                         NombreMapa);

}  // namespace
