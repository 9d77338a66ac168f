// Every shipped level as the game camera frames it on the screen shapes we ship for (1920x1080 and
// 2400x1080), once its entrance glide is over: all of its things are on screen and clear of the HUD's
// top band, and the ground band at the bottom takes at most a quarter of the screen's height.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/render/Screen.h"
#include "gameplay/escena_juego.h"

namespace {

using engine::Vec2;

constexpr float kBandaHud = 0.07f;  // the top share of the screen where the score and pause plates sit
constexpr float kBandaSuelo = 0.25f;

struct Forma {
    int ancho, alto;
};

// What the player must see of a level: its blocks, enemies, tanks, balloons and candies (centres, with
// the half size of the largest of them around each).
std::vector<Vec2> Cosas(const Juego1::NivelesSo& n) {
    std::vector<Vec2> p;
    for (const auto& b : n.posicionesBloques) p.push_back(b.posicionesBloques.xy());
    for (const auto& e : n.posicionesEnemigos) p.push_back(e.posicionesEnemigos.xy());
    for (const auto& t : n.posicionesTanques) p.push_back(t.posicionesTanques.xy());
    for (const auto& g : n.posicionesGlobos) p.push_back(g.posicionesGlobos.xy());
    for (const auto& c : n.posicionesObjectosExtras) p.push_back(c.posicionesObjectosExtras.xy());
    return p;
}

class EncuadreNiveles : public gameplay_test::EscenaJuego {};

TEST_F(EncuadreNiveles, EveryShippedLevelShowsItsPlayfieldWithTheGroundLow) {
    auto r = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {false});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    const auto& registro = std::get<content::ContentRegistry>(r);
    Construir();
    constexpr float kMedio = 0.6f;  // half the side of a square block
    for (const Forma s : {Forma{1920, 1080}, Forma{2400, 1080}}) {
        engine::Screen::SetResolution(s.ancho, s.alto, false);
        for (int juego = 0; juego < content::kJuegos; ++juego) {
            for (const Juego1::NivelesSo& n : registro.LevelManager(juego).nivelesSo) {
                const std::string nombre =
                    std::to_string(s.ancho) + " game " + std::to_string(juego + 1) + " level " + n.nivelMapa;
                Juego1::NivelesSo& propio = catalogo.nivelesSo[0];
                propio.posicionCamara = n.posicionCamara;
                propio.sizeCamera = n.sizeCamera;
                propio.posicionHonda = n.posicionHonda;
                camara->IReset();  // a restart frames the level anew
                Seconds(2.2f);
                const float w = static_cast<float>(s.ancho), h = static_cast<float>(s.alto);
                for (const Vec2 c : Cosas(n)) {
                    const Vec2 bajo = Pantalla(c - Vec2{kMedio, kMedio}),
                               alto = Pantalla(c + Vec2{kMedio, kMedio});
                    EXPECT_TRUE(bajo.x >= 0.f && alto.x <= w && bajo.y >= 0.f &&
                                alto.y <= h * (1.f - kBandaHud))
                        << nombre << ": the thing at " << c.x << ", " << c.y
                        << " is off screen or under the HUD";
                }
                // The main ground line starts at the level's left edge.
                const float suelo = n.edgeCollider2DPoints.at(0).colliderEdges.at(0).y;
                const float banda = Pantalla({n.posicionCamara.x, suelo}).y / h;
                EXPECT_LE(banda, kBandaSuelo)
                    << nombre << ": the ground band takes " << banda << " of the height";
            }
        }
    }
}

}  // namespace
