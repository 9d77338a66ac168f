/*
 * Turns a level's recorded point lists into edge colliders and checks that they hold a body up and
 * are reused between levels. IStart builds one holder object with a collider for each list. A
 * rebuild is DisableObjects followed by IReset, which refits the same colliders to the current
 * level in EstadoPartida and enables only as many as it needs. Clear forgets the holder and the
 * colliders.
 */
#include "world/PoolEdgeColliders2DSO.h"

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "world/LevelManagerSO.h"

namespace {

using Juego1::EdgeCollider2DPoints;
using Juego1::LevelManagerSO;
using Juego1::PoolEdgeColliders2DSO;

class PoolEdgeColliders2DSOTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics::Install();
        // Level 0: a floor and a wall; level 1: nothing; level 2: a floor only.
        catalogo.nivelesSo.resize(3);
        catalogo.nivelesSo[0].edgeCollider2DPoints = {{{{-10, -3.5f}, {10, -3.5f}}},
                                                      {{{10, -3.5f}, {10, 5}}}};
        catalogo.nivelesSo[2].edgeCollider2DPoints = {{{{-6, -1}, {0, -2}, {6, -1}}}};
        pool._levelManagerSO = &catalogo;
    }

    LevelManagerSO catalogo;
    PoolEdgeColliders2DSO pool;
};

TEST_F(PoolEdgeColliders2DSOTest, HolderSitsAtTheOriginOnTheTerrainLayerWithThinEdges) {
    // A decoy away from the origin: the holder must neither hang from it nor take its position, or
    // the edges would be shifted.
    engine::GameObject& elsewhere = engine::World::Get().CreateObject("Nivel");
    elsewhere.transform().SetPosition({5, 7, 1});
    pool.IStart();
    ASSERT_NE(pool._respawn, nullptr);
    EXPECT_EQ(pool._respawn->Owner().Name(), "EdgeColliders2D");
    EXPECT_EQ(pool._respawn->Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(pool._respawn->Parent(), nullptr);
    EXPECT_EQ(pool._respawn->Owner().Layer(), 18);
    ASSERT_EQ(pool._listaEdgesColliders.size(), 2u);
    for (engine::EdgeCollider* e : pool._listaEdgesColliders) {
        EXPECT_FLOAT_EQ(e->EdgeRadius(), 0.1f);
        EXPECT_TRUE(e->Enabled());
        EXPECT_EQ(&e->gameObject(), &pool._respawn->Owner());
    }
    EXPECT_EQ(pool._listaEdgesColliders[1]->Points(), (std::vector<engine::Vec2>{{10, -3.5f}, {10, 5}}));
}

TEST_F(PoolEdgeColliders2DSOTest, AFallingBallRestsOnTheGround) {
    pool.IStart();
    engine::GameObject& ball = engine::World::Get().CreateObject("Bola");
    ball.transform().SetPosition({2, 2, 0});
    ball.AddComponent<engine::Rigidbody>().SetMass(1);
    ball.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
    Frames(150);
    // Radius of the ball plus the edge's own 0.1 above the line.
    EXPECT_NEAR(ball.transform().Position().y, -3.5f + 0.3f + 0.1f, 0.03f);
    EXPECT_NEAR(ball.transform().Position().x, 2, 0.05f);

    // With the ground switched off for a rebuild, nothing holds it.
    pool.DisableObjects();
    Frames(60);
    EXPECT_LT(ball.transform().Position().y, -5.f);
}

TEST_F(PoolEdgeColliders2DSOTest, RebuildsReuseTheCollidersAndSwitchOffTheRest) {
    pool.IStart();
    // A copy of the pointers, so later comparisons show that the very same colliders are kept.
    const auto primeros = pool._listaEdgesColliders;
    struct Paso {
        int nivel;
        std::vector<bool> activos;
    };
    // The steps go from two edges to none, then one, then two again, so both shrinking and growing
    // back are covered without a new collider.
    for (const Paso& p : {Paso{1, {false, false}}, Paso{2, {true, false}}, Paso{0, {true, true}}}) {
        SCOPED_TRACE(p.nivel);
        Juego1::EstadoPartida::Actual().nivel = p.nivel;
        pool.DisableObjects();  // the coordinator's rebuild: switch off, then refit
        pool.IReset();
        EXPECT_EQ(pool._listaEdgesColliders, primeros);  // never a new collider for a smaller level
        for (size_t i = 0; i < p.activos.size(); ++i)
            EXPECT_EQ(pool._listaEdgesColliders[i]->Enabled(), p.activos[i]);
    }
    Juego1::EstadoPartida::Actual().nivel = 2;
    pool.DisableObjects();
    pool.IReset();
    // The first collider held two points for level 0 and now has the three of level 2, so the
    // points are replaced, not just switched on.
    EXPECT_EQ(pool._listaEdgesColliders[0]->Points().size(), 3u);

    pool.Clear();
    EXPECT_TRUE(pool._listaEdgesColliders.empty());
    EXPECT_EQ(pool._respawn, nullptr);
}

}  // namespace
