/*
 * Drives the terrain pool through its opening, a level change and a restart, and checks which
 * shapes are shown and where their common root stands. The fixture fills a catalogue with two
 * levels, three splines in the first and two in the second, and hands it to the pool by address. A
 * test calls IStart, may pick a level through EstadoPartida's nivel, then calls Animate or IReset.
 * Segundos runs the frames in between, so the expected heights are tied to moments in the root's
 * trip between its place below and y = 0.
 */
#include "world/PoolTerrainShapesSO.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "world/LevelManagerSO.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Juego1::LevelManagerSO;
using Juego1::PoolTerrainShapesSO;
using Juego1::PosicionesTerrainShapes;

// A closed quad outline of four linear points from x0 to x1, top at y.
PosicionesTerrainShapes Bloque(const Juego1::PerfilTerreno* perfil, float x0, float x1, float y, int orden) {
    PosicionesTerrainShapes s;
    s.terrainShapeRender = perfil;
    s.sortingOrder = orden;
    // The corners run clockwise from the top left, so a point inserted at index 1 falls between
    // the two top corners. With y = -3 the block reaches from -3 down to -8.
    s.posiciones = {{x0, y, 0}, {x1, y, 0}, {x1, y - 5, 0}, {x0, y - 5, 0}};
    // These lists run parallel to posiciones, one entry per point; a point added later needs an
    // entry at the same index in each of them.
    s.shapeTangentMode.assign(4, Juego1::ShapeTangentMode::Linear);
    s.leftTangent.assign(4, {});
    s.rightTangent.assign(4, {});
    s.indexSprite = {0, 1, 0, 0};
    return s;
}

class PoolTerrainShapesSOTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
        perfil.nombre = "pradera";
        perfil.relleno = "sprites/terreno/pradera_relleno.svg";
        perfil.bordes = {"sprites/terreno/pradera_borde0.svg", "sprites/terreno/pradera_borde1.svg"};
        catalogo.nivelesSo.resize(2);
        catalogo.nivelesSo[0].posicionesTerrainShapes = {
            Bloque(&perfil, -20, -5, -3, 0), Bloque(&perfil, -5, 5, -1, 1), Bloque(&perfil, 5, 20, -3, 2)};
        // The second level's first spline is a curved five-point hill.
        PosicionesTerrainShapes colina = Bloque(&perfil, -30, 30, -3.5f, 3);
        // Index 1 puts the peak between (-30, -3.5) and (30, -3.5); appended at the end, it would
        // make the outline cross itself.
        colina.posiciones.insert(colina.posiciones.begin() + 1, Vec3{0, 2, 0});
        colina.shapeTangentMode.insert(colina.shapeTangentMode.begin() + 1,
                                       Juego1::ShapeTangentMode::Continuous);
        // Equal and opposite horizontal tangents keep the peak smooth and level.
        colina.leftTangent.insert(colina.leftTangent.begin() + 1, Vec3{-6, 0, 0});
        colina.rightTangent.insert(colina.rightTangent.begin() + 1, Vec3{6, 0, 0});
        colina.indexSprite.insert(colina.indexSprite.begin() + 1, 1);
        catalogo.nivelesSo[1].posicionesTerrainShapes = {colina, Bloque(&perfil, 30, 40, 0, 4)};

        pool._prefap = Juego1::PlantillaTerrainShape();
        pool._levelManagerSO = &catalogo;
        pool._positionRespawn = {0, -30, 0};
        pool._perfiles._assets = std::string(RESORTERA_SOURCE_DIR) + "/assets";
        // The persistent overlay that hosts the assets' routines.
        engine::World::Get().CreateObject("Transicion").AddComponent<Juego1::TransicionEscenas>();
    }
    void TearDown() override {
        pool.Clear();
        EngineFixture::TearDown();
    }

    float RaizY() const { return pool._respawn->Position().y; }
    // Rounds to whole frames at 60 a second, so 0.55 s is 33 frames and a product just under a
    // whole number does not lose one.
    static void Segundos(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }

    // The declaration order matters: pool points at catalogo, whose splines point at perfil, and
    // members are destroyed in reverse order.
    Juego1::PerfilTerreno perfil;
    LevelManagerSO catalogo;
    PoolTerrainShapesSO pool;
};

TEST_F(PoolTerrainShapesSOTest, ALevelWithFewerSplinesLeavesTheRestInactiveAndHoldsOnlyTheNewPoints) {
    pool.IStart();
    ASSERT_EQ(pool.Count(), 3);
    for (engine::SplineShape* c : pool._objectos) {
        EXPECT_TRUE(c->gameObject().ActiveSelf());
        EXPECT_EQ(c->spline().PointCount(), 4);
        EXPECT_GT(c->FillRenderer()->TriangleCount(), 0);  // built at once, not at the next frame
    }
    EXPECT_EQ(pool._objectos[2]->SortingOrder(), 2);
    // Lets the opening finish, so that the level change starts from a root in place.
    Segundos(1.3f);
    EXPECT_FLOAT_EQ(RaizY(), 0);

    // The index must change before Animate, since nothing else tells the pool which level to show.
    Juego1::EstadoPartida::Actual().nivel = 1;
    pool.Animate();
    // Late enough for the shapes to have been replaced, though the root is not yet back up.
    Segundos(0.55f);
    ASSERT_EQ(pool.Count(), 3);  // the list never shrinks
    EXPECT_FALSE(pool._objectos[2]->gameObject().ActiveSelf());
    const engine::SplineShape& colina = *pool._objectos[0];
    ASSERT_EQ(colina.spline().PointCount(), 5);
    EXPECT_EQ(colina.spline().Point(1).position, (Vec2{0, 2}));
    EXPECT_EQ(colina.spline().Point(1).mode, engine::TangentMode::Continuous);
    EXPECT_EQ(colina.spline().Point(1).rightTangent, (Vec2{6, 0}));
    EXPECT_EQ(colina.spline().Point(1).spriteIndex, 1);
    EXPECT_EQ(colina.SortingOrder(), 3);
    EXPECT_GT(colina.Geometry().outline.size(), 5u);  // the curve was sampled for the new shape
    // The second piece is reused too: its first corner was (-5, -1) in the old level.
    EXPECT_EQ(pool._objectos[1]->spline().Point(0).position, (Vec2{30, 0}));
}

TEST_F(PoolTerrainShapesSOTest, TheRootSlidesDownForALevelChangeAndRisesWithTheNewTerrain) {
    pool.IStart();
    EXPECT_FLOAT_EQ(RaizY(), -30);  // waits at its start position
    Segundos(0.6f);
    EXPECT_FLOAT_EQ(RaizY(), -30);
    // 1.3 s since IStart in all, the time the other tests allow for the opening.
    Segundos(0.7f);
    EXPECT_FLOAT_EQ(RaizY(), 0);

    pool.Animate();
    Segundos(0.5f);
    // A level change takes the root to -25, not back to the -30 it started from.
    EXPECT_NEAR(RaizY(), -25, 1e-3f);
    Segundos(0.75f);
    EXPECT_FLOAT_EQ(RaizY(), 0);
}

TEST_F(PoolTerrainShapesSOTest, ALevelChangeWhileTheRootIsBelowDoesNotSlideItFurther) {
    pool.IStart();
    pool.Animate();  // before the start routine has raised the root
    // A slide from y = 0 is well under way by this time, so an unchanged -30 shows that none
    // began.
    Segundos(0.45f);
    EXPECT_FLOAT_EQ(RaizY(), -30);
    // The run-time cast gives null because the pool does not implement this interface.
    EXPECT_EQ(dynamic_cast<EventosIListener::IListenerDisableObjects*>(&pool), nullptr);
}

// A restart stops every routine on the overlay and kills the unspared tweens, then the coordinator
// sends IReset 0.7 s later. Whenever that catches the terrain on its way, it ends up in place with the
// current level's shapes; a terrain already in place is left alone.
TEST_F(PoolTerrainShapesSOTest, ARestartPutsATerrainCaughtOnItsWayInPlace) {
    struct Caso {
        const char* cuando;
        bool cambioNivel;
        float despues;  // seconds after IStart or after Animate
    };
    // The delays follow the timeline: the opening still waits at 0.6 s and is done by 1.3 s, while
    // a level change is at its lowest at 0.5 s and done by 1.25 s.
    for (const Caso c : {Caso{"the opening wait", false, 0.3f}, Caso{"the opening rise", false, 0.9f},
                         Caso{"the slide down", true, 0.3f}, Caso{"the rebuild below", true, 0.6f},
                         Caso{"the rise of a level change", true, 0.9f}}) {
        // An earlier case may have left the index at 1.
        Juego1::EstadoPartida::Actual().nivel = 0;
        pool.IStart();
        if (c.cambioNivel) {
            Segundos(1.3f);
            Juego1::EstadoPartida::Actual().nivel = 1;
            pool.Animate();
        }
        Segundos(c.despues);
        Juego1::EstadoPartida::Actual().transicionEscenas->StopAllRoutines();
        engine::Tweens::KillAll(false);
        Segundos(0.7f);
        // Guards the case itself: had the terrain already arrived, IReset would have nothing to
        // repair. A failed ASSERT leaves the whole test, so the remaining cases would not run.
        ASSERT_FALSE(pool.EnSitio()) << c.cuando;
        pool.IReset();
        Segundos(0.55f);
        EXPECT_FLOAT_EQ(RaizY(), 0) << c.cuando;
        EXPECT_TRUE(pool.EnSitio()) << c.cuando;
        // Three for the first level and two for the second, so after a level change the third
        // piece must be off.
        const size_t n = pool.NivelActual()->posicionesTerrainShapes.size();
        for (size_t i = 0; i < pool._objectos.size(); ++i)
            EXPECT_EQ(pool._objectos[i]->gameObject().ActiveSelf(), i < n) << c.cuando << " spline " << i;
        EXPECT_EQ(pool._objectos[0]->spline().PointCount(), c.cambioNivel ? 5 : 4) << c.cuando;
        // The next case calls IStart on an emptied pool. After the last one TearDown clears again,
        // so Clear must accept a pool that is already empty.
        pool.Clear();
    }
}

TEST_F(PoolTerrainShapesSOTest, ARestartOfATerrainInPlaceLeavesItUntouched) {
    pool.IStart();
    Segundos(1.3f);
    ASSERT_TRUE(pool.EnSitio());
    pool._objectos[0]->spline().SetLeftTangent(0, {1, 1});  // a mark a rebuild would wipe
    pool.IReset();
    Segundos(0.1f);
    EXPECT_FLOAT_EQ(RaizY(), 0);
    EXPECT_EQ(pool._objectos[0]->spline().Point(0).leftTangent, (Vec2{1, 1}));
}

}  // namespace
