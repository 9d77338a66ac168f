/*
 * Builds small scenes from block records and checks how the blocks answer hits, triggers, joints,
 * hinges, paths and restarts. Nivel writes the records into the catalogue, starts the scene and
 * runs a frame; B(i) then reaches the block made from record i. Many tests call the collision and
 * trigger handlers directly with a chosen strength, so the outcome does not depend on moving
 * bodies. Others switch the simulation to Automatic after the scene is built and measure where the
 * bodies end up. Score, missions and splashes belong to the fixture, so their totals reveal the
 * side effects of a hit.
 */
#include <cmath>
#include <iterator>

#include "MundoPrueba.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/KinematicPath.h"

namespace {

using namespace mundo_prueba;
using engine::BodyType;

// Adds a one-level scene and a far-off trigger to the shared fixture, which supplies the pools,
// the block types and the counters.
class BloquesTest : public MundoFixture {
  protected:
    // A scene with the given blocks as level 0, started (IStart ran).
    void Nivel(std::vector<PosicionesBloques> b) {
        // The catalogue has to be filled before Escena, because the blocks are placed from it.
        // Tests ask for B(i) after this returns.
        NivelesSo n;
        n.posicionesBloques = std::move(b);
        catalogo.nivelesSo = {n};
        Escena();
        Frames(1);
    }
    // A trigger collider tagged `tag`, overlapping nothing.
    engine::Collider& Disparador(const std::string& tag) {
        // The records here stay at x = 12 or less, so a trigger at (100, 100) meets no block by
        // itself and takes effect through the direct OnTriggerEnter call. The world owns the
        // object; the caller borrows its collider.
        engine::GameObject& o = engine::World::Get().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition({100, 100, 0});
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetTrigger(true);
        return c;
    }
    // Returns the pointer, so the tests compare which sprite is assigned and not what it looks
    // like.
    static const engine::Sprite* Mostrado(Bloques& b) { return b._spriteRenderer->GetSprite(); }
};

TEST_F(BloquesTest, AHitOf30CracksAndLoosensThenOneOf51Breaks) {
    // Partner -1 with the pin flag set gives a joint to the world, so the first hit has something
    // to loosen.
    Nivel({Bloque({0, 2, 0}, kDinamico, -1, true)});
    Bloques& b = B(0);
    ASSERT_TRUE(b.frictionJoint2D->Enabled());
    b.OnCollisionStart(Contacto(30));
    EXPECT_EQ(Mostrado(b), sprite["dano"]);
    EXPECT_FALSE(b.frictionJoint2D->Enabled());
    EXPECT_TRUE(Activo(b));
    EXPECT_EQ(score.score, 0);

    // 51 lies just over this type's threshold of 50. The crack scored nothing, so the whole 100
    // points and the single mission entry come from the break.
    b.OnCollisionStart(Contacto(51));
    EXPECT_FALSE(Activo(b));
    EXPECT_EQ(score.score, 100);
    EXPECT_EQ(misiones.sumas, (std::vector<std::pair<int, int>>{{2, 5}}));
    // The debris stays where the block was, playing pieces of the damaged look and the type's chips.
    engine::ParticleSystem& debris = *b._particula;
    EXPECT_TRUE(debris.gameObject().ActiveInHierarchy());
    // The debris must leave its parent: as a child of the block it would turn inactive together
    // with it, and the burst would not be seen.
    EXPECT_EQ(debris.transform().Parent(), nullptr);
    EXPECT_EQ(debris.transform().Position(), (engine::Vec3{0, 2, 0}));
    EXPECT_EQ(debris.GetSprite(), sprite["dano"]);
    EXPECT_EQ(b._particulaEscombro->GetSprite(), sprite["escombro"]);
    Frames(1);
    EXPECT_GT(debris.ParticleCount(), 0);
}

TEST_F(BloquesTest, EachBoundIsOnTheRightSideOfItsRule) {
    // The strengths climb through the bounds for loosening, cracking and breaking. A row differs
    // from the one above by at most one flag, so a failure points at one rule.
    struct Caso {
        float s;
        bool dano, junta, activo;
    };
    const Caso casos[] = {
        {0.3f, false, true, true},  // too light to loosen
        {9.f, false, false, true},  // loosens, does not crack
        {25.f, true, false, true},  // cracks (and sounds)
        {50.f, true, false, true},  // the threshold itself does not break
    };
    Nivel({Bloque({0, 2, 0}, kDinamico, -1, true)});
    for (const Caso& c : casos) {
        // The block carries its crack and loosened joint from row to row unless it is placed
        // again, and the row for 9 would then fail to prove that 9 itself loosens.
        bloques.DisableObjects();
        bloques.IReset();
        Bloques& b = B(0);
        b.OnCollisionStart(Contacto(c.s));
        // Matching two booleans checks the cracked and the uncracked look with one line; the
        // streamed strength names the failing row.
        EXPECT_EQ(Mostrado(b) == sprite["dano"], c.dano) << c.s;
        EXPECT_EQ(b.frictionJoint2D->Enabled(), c.junta) << c.s;
        EXPECT_EQ(Activo(b), c.activo) << c.s;
    }
    // The score is not cleared between rows, so a break in any of them would still show here.
    EXPECT_EQ(score.score, 0);
}

// Every family's threshold, pinned at its bound: a hit just under it leaves the block standing, one just
// over it breaks it.
TEST_F(BloquesTest, EachFamilyBreaksJustOverItsThresholdAndNotJustUnder) {
    struct Caso {
        DamageBloques familia;
        float umbral;
    };
    const Caso casos[] = {
        {DamageBloques::damageCeleste, 50},     {DamageBloques::damageAzul, 60},
        {DamageBloques::damageAmarillo, 70},    {DamageBloques::damageVioleta, 80},
        {DamageBloques::damageVerde, 90},       {DamageBloques::damageNaranja, 100},
        {DamageBloques::damageMarron, 120},     {DamageBloques::damageGris, 150},
        {DamageBloques::damageGrisFuerte, 300},
    };
    Nivel({Bloque({0, 2, 0}, kDinamico, -1, true)});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.umbral);
        // The family is changed on the shared type object, so one scene serves the whole table. It
        // is set before the block is placed again, so the block starts the row with it.
        tiposBloque[kDinamico]->damageBloques = c.familia;
        bloques.DisableObjects();
        bloques.IReset();
        Bloques& b = B(0);
        // The near miss comes first because the second hit switches the block off. The first row
        // uses 49.99 and 50.01, the last 299.99 and 300.01, which a float still tells apart from
        // 300.
        b.OnCollisionStart(Contacto(c.umbral - 0.01f));
        EXPECT_TRUE(Activo(b));
        b.OnCollisionStart(Contacto(c.umbral + 0.01f));
        EXPECT_FALSE(Activo(b));
    }
    // Nine families break once each at 100 points, so 900 in total: the points do not grow with
    // the threshold, and a near miss adds nothing.
    EXPECT_EQ(score.score, 100 * static_cast<int>(std::size(casos)));
}

TEST_F(BloquesTest, AStaticBlockIgnoresEveryContactAndTrigger) {
    Nivel({Bloque({0, 2, 0}, kEstatico, -1, true)});
    Bloques& b = B(0);
    // The record asks for a pin, but the static type overrides it: the joint is off and has no
    // partner.
    EXPECT_FALSE(b.frictionJoint2D->Enabled());
    EXPECT_EQ(b.frictionJoint2D->ConnectedBody(), nullptr);
    EXPECT_EQ(b.rb->Type(), BodyType::Kinematic);
    // 1000 exceeds the highest family threshold, 300, so survival here comes from the static type
    // and not from a tough family.
    for (float s : {1.f, 30.f, 1000.f}) b.OnCollisionStart(Contacto(s));
    for (const std::string& tag :
         {TagManager::TAG_LIMITES, TagManager::TAG_WATER, TagManager::TAG_HABILIDAD5})
        b.OnTriggerEnter(Disparador(tag));
    EXPECT_TRUE(Activo(b));
    EXPECT_TRUE(b._spriteRenderer->Enabled());
    EXPECT_EQ(Mostrado(b), sprite["base"]);
    EXPECT_TRUE(b._boxCollider->Enabled());
    EXPECT_EQ(b.rb->Type(), BodyType::Kinematic);
    EXPECT_EQ(score.score, 0);
    EXPECT_TRUE(misiones.sumas.empty());
    EXPECT_EQ(salpicaduras._index, 0);
}

// Leaving the level is not a break. The object stays active while its renderer and collider are
// off and its body is Kinematic, so it neither shows, collides nor falls, and no points or mission
// progress follow.
TEST_F(BloquesTest, LeavingTheBoundsMakesItInvisibleAndInertWithoutScore) {
    Nivel({Bloque({0, 2, 0}, kDinamico)});
    Bloques& b = B(0);
    b.OnTriggerEnter(Disparador(TagManager::TAG_LIMITES));
    EXPECT_TRUE(Activo(b));
    EXPECT_FALSE(b._spriteRenderer->Enabled());
    EXPECT_FALSE(b._boxCollider->Enabled());
    EXPECT_EQ(b.rb->Type(), BodyType::Kinematic);
    EXPECT_EQ(score.score, 0);
    EXPECT_TRUE(misiones.sumas.empty());
}

TEST_F(BloquesTest, WaterSplashesAboveSquaredSpeed9AtTheBlocksPosition) {
    // Two blocks in different places let the position check at the end tell which of them
    // splashed.
    Nivel({Bloque({3, 1, 0}, kDinamico), Bloque({-2, 1, 0}, kDinamico)});
    B(0).rb->SetVelocity({0, -2});  // 4: no splash
    B(0).OnTriggerEnter(Disparador(TagManager::TAG_WATER));
    EXPECT_EQ(salpicaduras._index, 0);
    B(1).rb->SetVelocity({0, -4});  // 16
    B(1).OnTriggerEnter(Disparador(TagManager::TAG_WATER));
    // The index moves on by one per splash, so after the first it is 1 and the burst sits in slot
    // 0. This is an ASSERT because the next line reads that slot.
    ASSERT_EQ(salpicaduras._index, 1);
    engine::ParticleSystem& splash = *salpicaduras._objectos[0];
    EXPECT_TRUE(splash.gameObject().ActiveSelf());
    EXPECT_EQ(splash.transform().Position(), (engine::Vec3{-2, 1, 0}));
}

TEST_F(BloquesTest, AbilityFiveLoosensTheJoint) {
    Nivel({Bloque({0, 2, 0}, kDinamico, -1, true)});
    B(0).OnTriggerEnter(Disparador(TagManager::TAG_HABILIDAD5));
    EXPECT_FALSE(B(0).frictionJoint2D->Enabled());
    EXPECT_TRUE(Activo(B(0)));
}

TEST_F(BloquesTest, JointRowsFollowTheRecordAndTheType) {
    const float fuerza = PoolBloquesSO::kFuerzaJunta;
    Nivel({
        Bloque({0, 1, 0}, kDinamico, 2),                // glued to block 2
        Bloque({2, 1, 0}, kEstatico, 2),                // the same record on a static type
        Bloque({4, 1, 0}, kDinamico, -1, true),         // pinned to the world
        Bloque({6, 1, 0}, kDinamico, -1, false, true),  // only keeps from turning
        Bloque({8, 1, 0}, kDinamico),                   // free
        Bloque({10, 1, 0}, kDinamico, -1, true, true),  // pinning wins over the frozen turn
        Bloque({12, 1, 0}, kDinamico, 0),               // glued to the first block: 0 is a partner
    });
    // For a disabled joint the force and torque are not compared, so their zeros are fillers;
    // conectado is checked in all rows.
    struct Fila {
        bool activa;
        float fuerza, torque;
        engine::Rigidbody* conectado;
    };
    // Rows match the records above by position, and the table must follow Nivel because it needs
    // the blocks' bodies. Glue and pin share full force and torque and differ in the partner,
    // where null means the world. The frozen turn has force 0 with full torque, so the body may
    // move but not spin.
    const Fila filas[] = {
        {true, fuerza, fuerza, B(2).rb}, {false, 0, 0, nullptr}, {true, fuerza, fuerza, nullptr},
        {true, 0, fuerza, nullptr},      {false, 0, 0, nullptr}, {true, fuerza, fuerza, nullptr},
        {true, fuerza, fuerza, B(0).rb},
    };
    for (int i = 0; i < 7; ++i) {
        const engine::FrictionJoint& j = *B(i).frictionJoint2D;
        const Fila& f = filas[i];
        EXPECT_EQ(j.Enabled(), f.activa) << i;
        if (f.activa) {
            EXPECT_EQ(j.MaxForce(), f.fuerza) << i;
            EXPECT_EQ(j.MaxTorque(), f.torque) << i;
        }
        // Checked for disabled joints too: the second record names partner 2, yet on a static type
        // the joint must not keep it.
        EXPECT_EQ(j.ConnectedBody(), f.conectado) << i;
    }
}

// Physics running: what the rows mean for the bodies.
TEST_F(BloquesTest, AFrozenTurnFallsWithoutTurningUntilAHitLoosensIt) {
    Nivel({Bloque({0, 5, 0}, kDinamico, -1, false, true)});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    Bloques& b = B(0);
    // This spin would carry a free body far beyond one degree in half a second, so a rotation near
    // 0 shows the joint's torque at work.
    b.rb->SetAngularVelocity(180);
    Segundos(0.5);
    // Free fall covers 0.5 * 9.8 * 0.25, about 1.2 m, from y = 5 to about 3.8. A joint that also
    // resisted the fall would leave the block above 4.
    EXPECT_LT(b.transform().Position().y, 4.f);
    EXPECT_NEAR(b.transform().RotationZ(), 0.f, 1.f);

    // The hit has to come before the new spin, which the joint would otherwise stop as it did the
    // first. Strength 1 is enough to loosen and too weak to crack.
    b.OnCollisionStart(Contacto(1));
    b.rb->SetAngularVelocity(180);
    Segundos(0.25);
    // DeltaAngle takes the shortest way round, so 330 counts as -30, and abs accepts a turn in
    // either direction.
    EXPECT_GT(std::abs(engine::DeltaAngle(0, b.transform().RotationZ())), 20.f);
}

TEST_F(BloquesTest, GlueMovesTwoBlocksAsOneAndAPinHoldsAgainstGravity) {
    Nivel({Bloque({0, 5, 0}, kDinamico, 1), Bloque({1, 5, 0}, kDinamico),
           Bloque({5, 5, 0}, kDinamico, -1, true)});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    // Only block 1 is pushed, so sideways motion of block 0 must come through the joint. Two
    // bodies of one type share the speed of 3 as about 1.5 each, which is about 0.75 units in half
    // a second.
    B(1).rb->SetVelocity({3, 0});
    Segundos(0.5);
    const engine::Vec3 d = B(1).transform().Position() - B(0).transform().Position();
    EXPECT_NEAR(d.x, 1.f, 0.05f);
    EXPECT_NEAR(d.y, 0.f, 0.05f);
    EXPECT_GT(B(0).transform().Position().x, 0.5f);  // dragged along
    EXPECT_NEAR(B(2).transform().Position().y, 5.f, 0.01f);
}

// A crane: block 1 runs on a path, block 0 hangs from it on a hinge, block 2 swings from the world. A
// restart puts them back at their start; a level without them leaves the pooled blocks plain again.
TEST_F(BloquesTest, HingesAndPathsFollowTheRecordAndARestart) {
    PosicionesBloques carga = Bloque({0, 3, 0}, kDinamico);
    // The anchor (0, 5) is the cart's starting point and the load starts at y = 3, so the rope
    // length checked below is 2.
    carga.bisagra = {true, {0, 5}, 1, false, {}};
    PosicionesBloques carro = Bloque({0, 5, 0}, kDinamico);
    // Four units at speed 2 take two seconds, so after one second the cart should be at x = 2.
    carro.camino = {{{4, 5}}, 2.f};
    PosicionesBloques pendulo = Bloque({8, 3, 0}, kDinamico, -1, false, false, 0);
    pendulo.bisagra = {true, {8, 5}, -1, true, {-20, 20}};
    Nivel({carga, carro, pendulo});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    EXPECT_EQ(B(1).rb->Type(), BodyType::Kinematic);
    EXPECT_EQ(B(0).rb->Type(), BodyType::Dynamic);
    // Unlimited, a speed of 6 would lift the block about 36 / (2 * 9.8) = 1.8 m on an arm of 2,
    // far past 20 degrees. The angle check therefore tests the limits and not a weak push.
    B(2).rb->SetVelocity({6, 0});
    Segundos(1);
    EXPECT_NEAR(B(1).transform().Position().x, 2.f, 0.05f);  // half way along
    EXPECT_NEAR(B(1).transform().Position().y, 5.f, 1e-3f);
    const engine::Vec3 cuerda = B(0).transform().Position() - B(1).transform().Position();
    EXPECT_NEAR(std::hypot(cuerda.x, cuerda.y), 2.f, 0.02f);
    EXPECT_GT(B(0).transform().Position().x, 0.5f);
    const engine::Vec3 brazo = B(2).transform().Position() - engine::Vec3{8, 5, 0};
    EXPECT_NEAR(std::hypot(brazo.x, brazo.y), 2.f, 0.02f);
    EXPECT_LE(std::abs(engine::DeltaAngle(0, B(2).transform().RotationZ())), 21.f);  // the limits hold

    controlador->EventosReset();
    // At speed 2 the cart passes x = 0.5 after a quarter of a second, so the next check also shows
    // that much of this wait goes by before the cart sets out again.
    Segundos(0.8);
    EXPECT_LT(B(1).transform().Position().x, 0.5f);  // set out again from its start
    EXPECT_TRUE(B(1)._camino->Forward());
    EXPECT_TRUE(B(0)._bisagra->Enabled());
    EXPECT_TRUE(B(1)._camino->Enabled());

    catalogo.nivelesSo[0].posicionesBloques = {Bloque({0, 1, 0}, kDinamico), Bloque({2, 1, 0}, kDinamico),
                                               Bloque({4, 1, 0}, kDinamico)};
    controlador->EventosReset();
    Segundos(0.8);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(B(i)._bisagra->Enabled()) << i;
        EXPECT_FALSE(B(i)._camino->Enabled()) << i;
        // Block 1 was Kinematic while it had a path, so Dynamic here shows that the body type is
        // restored along with the switched-off components.
        EXPECT_EQ(B(i).rb->Type(), BodyType::Dynamic) << i;
    }
}

TEST_F(BloquesTest, ARestartShowsEveryBlockAgainFresh) {
    std::vector<PosicionesBloques> b;
    for (int i = 0; i < 5; ++i) b.push_back(Bloque({2.f * i, 1, 0}, kDinamico, -1, true));
    Nivel(b);
    B(0).OnCollisionStart(Contacto(30));
    // Together with the cracked block 0 and block 3, sent out of bounds below, this leaves three
    // kinds of state for the restart to undo.
    for (int i : {1, 2, 4}) B(i).OnCollisionStart(Contacto(100));
    B(3).OnTriggerEnter(Disparador(TagManager::TAG_LIMITES));
    ASSERT_EQ(score.score, 300);

    controlador->EventosReset();
    Segundos(0.8);
    for (int i = 0; i < 5; ++i) {
        Bloques& o = B(i);
        EXPECT_TRUE(Activo(o)) << i;
        EXPECT_TRUE(o._spriteRenderer->Enabled()) << i;
        EXPECT_EQ(Mostrado(o), sprite["base"]) << i;
        EXPECT_TRUE(o._boxCollider->Enabled()) << i;
        EXPECT_TRUE(o.frictionJoint2D->Enabled()) << i;
        EXPECT_EQ(o.rb->Type(), BodyType::Dynamic) << i;
        // A break had detached the debris of blocks 1, 2 and 4; it has to be a child again to
        // travel with its block.
        EXPECT_EQ(o._particula->transform().Parent(), &o.transform()) << i;
        EXPECT_FALSE(o._particula->gameObject().ActiveSelf()) << i;
        EXPECT_EQ(o.transform().LocalPosition(), (engine::Vec3{2.f * i, 1, 0})) << i;
    }
    // Five records placed twice still give five blocks: the restart reuses the instances.
    EXPECT_EQ(bloques.Count(), 5);
}

TEST_F(BloquesTest, EachShapeEnablesOnlyItsOwnCollider) {
    // Each block carries all three colliders and switches on the one for its shape. A second one
    // left on would give a circle the corners of a box.
    Nivel({Bloque({0, 1, 0}, kDinamico), Bloque({2, 1, 0}, kCirculo), Bloque({4, 1, 0}, kPoligono)});
    EXPECT_TRUE(B(0)._boxCollider->Enabled());
    EXPECT_FALSE(B(0)._circleCollider->Enabled());
    EXPECT_FALSE(B(0)._polygonCollider->Enabled());
    EXPECT_TRUE(B(1)._circleCollider->Enabled());
    EXPECT_EQ(B(1)._circleCollider->Radius(), 0.5f);
    EXPECT_FALSE(B(1)._boxCollider->Enabled());
    EXPECT_TRUE(B(2)._polygonCollider->Enabled());
    EXPECT_EQ(B(2)._polygonCollider->Points().size(), 3u);
    EXPECT_FALSE(B(2)._boxCollider->Enabled());
}

// A real contact: a block dropped from 4 m meets the ground at a squared speed of about 78.
TEST_F(BloquesTest, ADropHardEnoughBreaksAGlassBlockOnTheGround) {
    engine::GameObject& suelo = engine::World::Get().CreateObject("suelo");
    suelo.transform().SetPosition({0, -1, 0});
    suelo.AddComponent<engine::BoxCollider>().SetSize({40, 2});
    // The ground's top is at y = 0 and a block is half a unit from centre to edge, so the falls
    // are 4 and 0.1. That gives squared speeds of about 78 and 2, either side of the threshold of
    // 50.
    Nivel({Bloque({0, 4.5f, 0}, kDinamico), Bloque({3, 0.6f, 0}, kDinamico)});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    // The long fall takes about 0.9 s, so the landing is well inside this time.
    Segundos(1.5);
    EXPECT_FALSE(Activo(B(0)));
    EXPECT_TRUE(Activo(B(1)));
    EXPECT_EQ(score.score, 100);
}

}  // namespace
