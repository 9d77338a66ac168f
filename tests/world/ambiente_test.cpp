/*
 * Checks that a scene's background, grass, weather and menu ground follow the current level and
 * map. Most tests put a level in the global EstadoPartida, build a scene with CrearEscenario and
 * read its renderers; later changes go through the ambiente's Next, Back or CambiarFondo calls.
 * The first tests use a small catalogue of two maps made here, and the parameterized one walks the
 * shipped content of both games. Level, game type and time scale are global, so a test that
 * changes the last two puts them back.
 */
#include "world/Ambiente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SwaySpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/Recursos.h"
#include "world/EscenarioJuego.h"
#include "world/LevelManagerSO.h"
#include "world/juego2/Ambiente.h"

namespace {

using Juego1::FondosSpritesSO;
using Juego1::LevelManagerSO;
using Juego1::TipoDeParticulas;

// Both maps get the same leaf sprite and sizes, even the snowy one, so that a test can show snow
// ignoring them.
FondosSpritesSO Mapa(const std::string& nombre, TipoDeParticulas clima, float y, float altura) {
    FondosSpritesSO f;
    f.fondos = "sprites/fondos/" + nombre + ".svg";
    f.grass = "sprites/fondos/" + nombre + "_cesped.svg";
    f.posicionY = y;
    f.alturaOffset = altura;
    f.tipoDeParticulas = clima;
    f._spriteParticula = "sprites/clima/hoja.svg";
    f.minMaxCurve = {0.3f, 0.6f};
    return f;
}

class AmbienteTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
        // The two maps differ in weather, grass height and altura offset, so a value left over
        // from the other map shows up as a failure.
        catalogo.fondosSpritesSO = {Mapa("pradera", TipoDeParticulas::ParticulaHoja, -3.3f, 0),
                                    Mapa("montana_nevada", TipoDeParticulas::ParticulaNieve, -2.5f, 0.4f)};
        // Enough levels to reach past 42, the first level of the second map.
        catalogo.nivelesSo.resize(60);
        recursos = std::make_unique<Juego1::RecursosEscenario>();
    }

    // The scene gets plain pointers to the catalogue and the resources, which is why the fixture
    // holds both.
    Juego1::Escenario Crear(int tiras = 5) {
        Juego1::ConfigEscenario c;
        c.levelManagerSO = &catalogo;
        c.assets = kAssets;
        c.recursos = recursos.get();
        c.tirasCesped = tiras;
        return Juego1::CrearEscenario(c);
    }
    // A renderer without a sprite reads as an empty path, so the comparison fails and nothing null
    // is dereferenced.
    static std::string Sprite(const engine::SpriteRenderer& r) {
        return r.GetSprite() ? r.GetSprite()->Path() : "";
    }
    // The -1 fallback tells a property that was not set from one that holds 0.
    float Material(const char* nombre) const {
        return recursos->material.GetFloat(engine::Material::PropertyToId(nombre), -1.f);
    }

    const std::string kAssets = std::string(RESORTERA_SOURCE_DIR) + "/assets";
    LevelManagerSO catalogo;
    std::unique_ptr<Juego1::RecursosEscenario> recursos;
};

TEST_F(AmbienteTest, EachLevelShowsItsMapsBackgroundGrassAndWeather) {
    struct Caso {
        int nivel;
        std::string mapa;
        int clima;
        float y;
    };
    // Levels 41 and 42 are the two sides of the border between the maps. The weather number is the
    // index in clima: 0 for leaves, 2 for snow.
    for (const Caso& c : {Caso{0, "pradera", 0, -3.3f}, Caso{41, "pradera", 0, -3.3f},
                          Caso{42, "montana_nevada", 2, -2.5f}}) {
        SCOPED_TRACE(c.nivel);
        // Each case starts from an empty world, and its level is set before Crear because the new
        // scene is expected to show it at once.
        engine::World::Get().Clear();
        Juego1::EstadoPartida::Actual().nivel = c.nivel;
        const Juego1::Escenario e = Crear();
        EXPECT_EQ(Sprite(*e.fondo), kAssets + "/sprites/fondos/" + c.mapa + ".svg");
        for (const auto* tira : e.cesped) {
            EXPECT_EQ(Sprite(*tira), kAssets + "/sprites/fondos/" + c.mapa + "_cesped.svg");
            EXPECT_FLOAT_EQ(tira->transform().LocalPosition().y, c.y);
            EXPECT_FLOAT_EQ(tira->transform().LocalPosition().z, -1);
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(e.clima[k]->gameObject().ActiveSelf(), k == c.clima) << "weather " << k;
    }
}

// Starts on the snowy map so that the leaf system has not yet been given a sprite, then moves the
// same scene to level 0 and checks that only the leaves took the map's sprite.
TEST_F(AmbienteTest, TheLeavesAloneTakeTheMapsLeafSpriteAndSize) {
    Juego1::EstadoPartida::Actual().nivel = 42;  // snow
    const Juego1::Escenario e = Crear();
    const engine::Sprite* copo = e.clima[2]->GetSprite();
    EXPECT_EQ(e.clima[0]->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(Material("_AlturaOffset"), 0.4f);

    Juego1::EstadoPartida::Actual().nivel = 0;
    e.ambiente->Next();
    ASSERT_NE(e.clima[0]->GetSprite(), nullptr);
    EXPECT_EQ(e.clima[0]->GetSprite()->Path(), kAssets + "/sprites/clima/hoja.svg");
    EXPECT_FLOAT_EQ(e.clima[0]->settings().startSize.min, 0.3f);
    EXPECT_FLOAT_EQ(e.clima[0]->settings().startSize.max, 0.6f);
    EXPECT_EQ(e.clima[2]->GetSprite(), copo);
    EXPECT_FALSE(e.clima[2]->gameObject().ActiveSelf());
    EXPECT_TRUE(e.clima[0]->IsPlaying());
    EXPECT_GT(e.clima[0]->ParticleCount(), 0);  // played ahead: leaves are already falling
    EXPECT_FLOAT_EQ(Material("_AlturaOffset"), 0);
}

// Strip k of n belongs at width * (k - (n - 1) / 2): five strips of width 10 stand at -20, -10, 0,
// 10 and 20, and a single one at 0.
TEST_F(AmbienteTest, GrassStripsAreLaidEdgeToEdgeAroundTheMiddle) {
    for (const int tiras : {5, 1}) {
        SCOPED_TRACE(tiras);
        engine::World::Get().Clear();
        const Juego1::Escenario e = Crear(tiras);
        // The widths change first, since CambiarFondo is the call that lays the strips out again;
        // a width of 10 makes the positions independent of the picture.
        for (auto* tira : e.cesped) tira->SetSize({10, 1});
        e.ambiente->CambiarFondo(0);
        for (int k = 0; k < tiras; ++k)
            EXPECT_FLOAT_EQ(e.cesped[k]->transform().LocalPosition().x, 10.f * (k - (tiras - 1) / 2.f));
    }
}

TEST_F(AmbienteTest, RunningTimeWrapsOnRealTimeEvenWhilePaused) {
    const Juego1::Escenario e = Crear();
    EXPECT_FLOAT_EQ(Material("_Tiempo"), 0);  // the set starts its entries at 0
    e.ambiente->tiempo = 1;
    e.ambiente->longitud = 10;
    // A scale of 0 is the paused game: _time must advance just as it does at scale 1.
    for (const float escala : {1.f, 0.f}) {
        SCOPED_TRACE(escala);
        e.ambiente->_time = 0;
        engine::Time::SetTimeScale(escala);
        // At 60 frames a second 594 frames make 9.9 s, just short of longitud. The next 12 reach
        // 10.1 s, which wraps to about 0.1.
        Frames(594);
        EXPECT_NEAR(e.ambiente->_time, 9.9f, 0.02f);
        Frames(12);
        EXPECT_LT(e.ambiente->_time, 0.2f);
        EXPECT_FLOAT_EQ(Material("_Tiempo"), e.ambiente->_time);
    }
    // The time scale outlives the scene, so it goes back to normal here.
    engine::Time::SetTimeScale(1);
}

TEST_F(AmbienteTest, TheGrassSwaysWithTheRunningTime) {
    const Juego1::Escenario e = Crear();
    const engine::SwaySpriteRenderer& tira = *e.cesped[2];
    // Samples the middle strip twice, 45 frames apart. The top must have moved visibly between
    // them, and the first offset must stay within the amplitude, give or take float rounding.
    Frames(30);
    const float antes = tira.TopOffset(0).x;
    Frames(45);
    const float despues = tira.TopOffset(0).x;
    EXPECT_GT(std::abs(antes - despues), 0.02f);
    EXPECT_LE(std::abs(antes), tira.sway().amplitude + 1e-6f);
    // Neighbouring strips meet where they wave alike: the offset depends on world x only.
    EXPECT_NE(tira.TopOffset(0).x, tira.TopOffset(2).x);
}

TEST_F(AmbienteTest, EachGamesScenesCarryTheirOwnEnvironment) {
    // The game type decides which Ambiente class CrearEscenario adds, so it is set before
    // building. It returns to Juego1 before the checks, and the second scene is built under that
    // type.
    Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego2);
    const Juego1::Escenario e = Crear();
    Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
    EXPECT_NE(dynamic_cast<Juego2::Ambiente*>(e.ambiente), nullptr);
    EXPECT_EQ(dynamic_cast<Juego2::Ambiente*>(Crear().ambiente), nullptr);
}

TEST_F(AmbienteTest, TheMapMenuGroundTakesTheChosenMapsProfileAndMapZeroOnBack) {
    Juego1::PerfilTerreno p0, p1;
    p0.relleno = "sprites/terreno/pradera_relleno.svg";
    p1.relleno = "sprites/terreno/montana_nevada_relleno.svg";
    // Ground profiles share their index with the maps in fondosSpritesSO, so 1 is the snowy map in
    // both lists.
    catalogo.terrainShapes = {&p0, &p1};
    Juego1::ConfigEscenario c;
    c.levelManagerSO = &catalogo;
    c.assets = kAssets;
    c.recursos = recursos.get();
    c.sueloMenu = true;
    const Juego1::Escenario e = Juego1::CrearEscenario(c);
    ASSERT_NE(e.suelo, nullptr);
    // Looks the profile up again at each call, so it reads the ground as it is after the latest
    // change.
    auto relleno = [&] { return e.suelo->Profile()->fill->Path(); };
    EXPECT_EQ(relleno(), kAssets + "/" + p0.relleno);
    e.ambiente->CambiarFondoYTerrainShape(1);
    EXPECT_EQ(relleno(), kAssets + "/" + p1.relleno);
    EXPECT_EQ(Sprite(*e.fondo), kAssets + "/sprites/fondos/montana_nevada.svg");
    e.ambiente->Next();  // a level change keeps the ground
    EXPECT_EQ(relleno(), kAssets + "/" + p1.relleno);
    // Back returns both the ground and the background to map 0, whichever map was chosen before.
    e.ambiente->Back();
    EXPECT_EQ(relleno(), kAssets + "/" + p0.relleno);
    EXPECT_EQ(Sprite(*e.fondo), kAssets + "/sprites/fondos/pradera.svg");
}

// The shipped maps, each level on from the last (Next, as the game moves on): every map has at least
// three looks, two consecutive levels never show the same one, and every look's picture, weather and
// leaf sprite load. Outside the game scene (menus, the editor) a map shows its own look.
class VariantesEnviadas : public AmbienteTest, public ::testing::WithParamInterface<int> {};

TEST_P(VariantesEnviadas, ConsecutiveLevelsOfAMapShowDifferentLooksThatAllLoad) {
    const int juego = GetParam();
    Juego1::TipoDeJuego::TipoDeJuegoSet(juego == 0 ? Juego1::TipoDeJuegoEnum::Juego1
                                                   : Juego1::TipoDeJuegoEnum::Juego2);
    // The shared registry is read-only here: this test takes the shipped maps as they are.
    const LevelManagerSO& enviado = testing_support::ContenidoEnviado().LevelManager(juego);
    Juego1::ConfigEscenario c;
    c.levelManagerSO = &enviado;
    c.assets = kAssets;
    c.recursos = recursos.get();
    c.variarPorNivel = true;
    Juego1::EstadoPartida::Actual().nivel = 0;
    // One scene serves the whole walk; the loop below only changes the level and calls Next.
    const Juego1::Escenario e = Juego1::CrearEscenario(c);
    for (std::size_t mapa = 0; mapa < enviado.fondosSpritesSO.size(); ++mapa) {
        SCOPED_TRACE("map " + std::to_string(mapa));
        const FondosSpritesSO& f = enviado.fondosSpritesSO[mapa];
        EXPECT_GE(f.Variantes(), 3);
        std::set<int> vistas;
        // Starts afresh with each map, so looks are compared between levels of one map and not
        // across the step to the next map.
        std::string fondoAnterior;
        for (int lugar = 0; lugar < LevelManagerSO::kNivelesPorMapa; ++lugar) {
            SCOPED_TRACE(lugar);
            // Levels are numbered straight through the maps: with 42 to a map, place 3 of map 1 is
            // level 45.
            Juego1::EstadoPartida::Actual().nivel =
                static_cast<int>(mapa) * LevelManagerSO::kNivelesPorMapa + lugar;
            e.ambiente->Next();
            // The expected values come from the look the scene says it is showing. The test does
            // not fix which look a level gets, only that picture, weather, leaf and tint all
            // belong to that one.
            const FondosSpritesSO v = f.EnVariante(e.ambiente->VarianteMostrada());
            vistas.insert(e.ambiente->VarianteMostrada());
            ASSERT_NE(e.fondo->GetSprite(), nullptr);
            EXPECT_GT(e.fondo->GetSprite()->PixelWidth(), 0);
            EXPECT_EQ(Sprite(*e.fondo), kAssets + "/" + v.fondos);
            EXPECT_NE(Sprite(*e.fondo), fondoAnterior);
            fondoAnterior = Sprite(*e.fondo);
            const int clima = static_cast<int>(v.tipoDeParticulas);
            // Exactly one weather may be active, so the other two are checked to be off as well.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(e.clima[k]->gameObject().ActiveSelf(), k == clima) << "weather " << k;
            if (v.tipoDeParticulas == TipoDeParticulas::ParticulaHoja) {
                ASSERT_NE(e.clima[0]->GetSprite(), nullptr);
                EXPECT_EQ(e.clima[0]->GetSprite()->Path(), kAssets + "/" + v._spriteParticula);
            }
            EXPECT_EQ(e.cesped[0]->GetColor().g, v.tinte.g);
        }
        // Equal sizes mean that each of the map's looks appeared at least once during its levels.
        EXPECT_EQ(vistas.size(), static_cast<std::size_t>(f.Variantes()));
    }

    // The same level outside the game scene: the map's own look.
    engine::World::Get().Clear();
    // The configuration is otherwise the same, so look 0 on level 1 is down to this flag alone.
    c.variarPorNivel = false;
    Juego1::EstadoPartida::Actual().nivel = 1;
    const Juego1::Escenario menu = Juego1::CrearEscenario(c);
    EXPECT_EQ(menu.ambiente->VarianteMostrada(), 0);
    EXPECT_EQ(Sprite(*menu.fondo), kAssets + "/" + enviado.fondosSpritesSO[0].fondos);
    // Later tests in the process expect the first game's type, which the Juego2 run would
    // otherwise leave changed.
    Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
}

INSTANTIATE_TEST_SUITE_P(Juegos, VariantesEnviadas, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // Parameters count from 0 and test names from 1: 0 becomes juego1.
                             return "juego" + std::to_string(i.param + 1);
                         });

}  // namespace
