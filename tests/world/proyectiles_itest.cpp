// The ability pieces' own reactions: the projectile's trail and its single splash, and the bomb that
// explodes on its first solid contact only.

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/PlantillasGameplay.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudPoderes.h"
#include "world/ExplosionHabilidad2.h"
#include "world/ObjectPoolingSo.h"
#include "world/Objectos.h"
#include "world/PoolParticulasSo.h"

namespace {

using engine::Vec2;

// Sets up the splash pool and the resources that the projectile and bomb templates are built from.
// The templates get only recursos, which leads to coordinador and from there to salpicaduras, so a
// splash made by a piece can be counted in the pool.
class Proyectiles : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        engine::Physics::SetGravity({0.f, 0.f});  // straight flights
        salpicaduras._prefap = [](engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& o = engine::World::Get().CreateObject("Salpicadura", parent);
            o.AddComponent<engine::ParticleSystem>();
            return o;
        };
        salpicaduras._cantidadInstancias = 4;
        // Comes after the template and the number of instances, which the pool needs to build its
        // pieces.
        salpicaduras.IStart();
        coordinador._particulas = &salpicaduras;
        // The two literals are joined at compile time, so the macro has to expand to a string
        // literal.
        recursos.carpetaAssets = RESORTERA_SOURCE_DIR "/assets";
        recursos.objectPoolingSo = &coordinador;
    }
    void TearDown() override {
        salpicaduras.Clear();
        GameplayFixture::TearDown();
    }
    // Counts the splashes active at this moment, not those made so far; one that has switched
    // itself off no longer counts.
    int Salpicaduras() const {
        int n = 0;
        for (auto* p : salpicaduras._objectos) n += p->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    // A projectile as its pool hands it out: built, switched off, then activated for a flight.
    engine::GameObject& Proyectil() {
        engine::GameObject& o = Juego1::PlantillaProyectil(recursos)(nullptr);
        // The cycle matters because switching off and on is what resets a piece: the first test
        // sees the body turn kinematic, then the mass return to 1.
        o.SetActive(false);
        o.SetActive(true);
        return o;
    }
    // The tag doubles as the object's name. A trigger zone lets pieces pass through, a solid one
    // stops them.
    static engine::GameObject& Zona(Vec2 centro, Vec2 tamano, const char* tag, bool trigger) {
        engine::GameObject& o = engine::World::Get().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition({centro.x, centro.y, 0.f});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(tamano);
        box.SetTrigger(trigger);
        return o;
    }

    // Declared so that each object outlives the one that points at it.
    Juego1::PoolParticulasSo salpicaduras;
    Juego1::ObjectPoolingSo coordinador;
    Juego1::RecursosGameplay recursos;
};

TEST_F(Proyectiles, OneSplashPerFlightAndTheTrailLostInWater) {
    engine::GameObject& o = Proyectil();
    auto* proyectil = o.GetComponent<Juego1::Objectos>();
    EXPECT_TRUE(proyectil->_trailRenderer->Emitting());
    EXPECT_EQ(proyectil->_rb->Type(), engine::BodyType::Dynamic);
    // Two pools of water on its way; squared speed 36, above the 25 a splash needs.
    Zona({3.f, 0.f}, {1.f, 4.f}, "Water", true);
    // The first water covers x from 2.5 to 3.5 and this one from 7.5 to 8.5. At speed 6 the
    // projectile is near 4.5 after 0.75 s, between the two.
    Zona({8.f, 0.f}, {1.f, 4.f}, "Water", true);
    proyectil->_rb->SetVelocity({6.f, 0.f});
    Seconds(0.75f);
    EXPECT_EQ(Salpicaduras(), 1);
    EXPECT_FALSE(proyectil->_trailRenderer->Emitting());
    // The water lowered the mass; the reactivation at the end has to bring it back to 1.
    EXPECT_FLOAT_EQ(proyectil->_rb->Mass(), 0.3f);
    Seconds(1.f);
    // Beyond the far edge of the second water, so the count below is taken after a real crossing.
    EXPECT_GT(o.transform().Position().x, 8.5f);
    EXPECT_EQ(Salpicaduras(), 1) << "the second water makes none";
    // Reused by the pool: a fresh flight may splash again.
    o.SetActive(false);
    EXPECT_EQ(proyectil->_rb->Type(), engine::BodyType::Kinematic);
    o.SetActive(true);
    // The flag is set again for the new flight.
    EXPECT_TRUE(proyectil->_desactivarWater);
    EXPECT_FLOAT_EQ(proyectil->_rb->Mass(), 1.f);
}

TEST_F(Proyectiles, TheTrailSurvivesSoftContactsAndTheBoundaryEndsTheFlight) {
    struct Caso {
        float velocidad;
        bool estela;
    };
    for (Caso c : {Caso{1.4f, true}, Caso{3.f, false}}) {  // squared 1.96 (soft) and 9 (hard)
        engine::GameObject& o = Proyectil();
        auto* proyectil = o.GetComponent<Juego1::Objectos>();
        // Each case flies at its own height, 28 and 60, because the projectile of the case before
        // is not removed.
        o.transform().SetPosition({0.f, 20.f * c.velocidad, 0.f});
        engine::GameObject& pared = Zona({1.5f, 20.f * c.velocidad}, {1.f, 2.f}, "Untagged", false);
        proyectil->_rb->SetVelocity({c.velocidad, 0.f});
        // The wall's near face is at x = 1. In 1.5 s the slow projectile could cover 2.1 units and
        // the fast one 4.5, so both reach it.
        Seconds(1.5f);
        EXPECT_EQ(proyectil->_trailRenderer->Emitting(), c.estela) << c.velocidad;
        engine::World::Get().DestroyImmediate(pared);
    }
    engine::GameObject& o = Proyectil();
    Zona({2.f, 0.f}, {1.f, 4.f}, "Limites", true);
    o.GetComponent<engine::Rigidbody>()->SetVelocity({8.f, 0.f});
    // Enough for 4 units at speed 8, while the boundary begins at x = 1.5. Ending the flight means
    // switching the object off, not destroying it.
    Seconds(0.5f);
    EXPECT_FALSE(o.ActiveSelf());
}

TEST_F(Proyectiles, TheBombExplodesOnItsFirstSolidContactOnly) {
    // SetUp turned gravity off for the straight flights; the bomb falls under the default.
    engine::Physics::SetGravity(engine::Physics::kDefaultGravity);
    engine::GameObject& o = Juego1::PlantillaBomba(recursos)(nullptr);
    Frames(1);
    auto* bomba = o.GetComponent<Juego1::ExplosionHabilidad2>();
    EXPECT_FALSE(bomba->_particulaExplosion->ActiveSelf());
    o.transform().SetPosition({0.f, 0.f, 0.f});
    Zona({0.f, -3.f}, {4.f, 1.f}, "Water", true);
    // The ground's top is at -7.5 and the water spans -2.5 to -3.5. At 25 units a second the bomb
    // is below the water after 0.15 s and has reached the ground by 0.35 s.
    Zona({0.f, -8.f}, {20.f, 1.f}, "Untagged", false);
    bomba->Lanzar();
    // Read before any frame runs, so gravity has added nothing yet.
    EXPECT_NEAR(bomba->_rb->Velocity().y, -25.f, 1e-3f);
    EXPECT_EQ(o.transform().LocalEulerAngles().z, 15.f);
    Seconds(0.15f);  // through the water: trail off, a splash, no explosion
    EXPECT_FALSE(bomba->_trailRenderer->Emitting());
    EXPECT_EQ(Salpicaduras(), 1);
    // The collider turns into a trigger when the bomb explodes, so a solid one here means that the
    // water did not set it off.
    EXPECT_FALSE(bomba->_col->IsTrigger());
    Seconds(0.2f);
    ASSERT_TRUE(bomba->_col->IsTrigger()) << "exploded on the ground";
    EXPECT_EQ(bomba->_rb->Type(), engine::BodyType::Kinematic);
    EXPECT_TRUE(bomba->_particulaExplosion->ActiveSelf());
    Seconds(0.55f);
    EXPECT_FALSE(bomba->_col->Enabled()) << "the blast grew to 2.5 in 0.5 s and went";
    // The blast's collider goes first; the whole object is switched off later.
    Seconds(1.f);
    EXPECT_FALSE(o.ActiveSelf());
}

// Under the enlarge power the bomb is drawn and collides 1.3 times larger, but its blast grows to the same
// radius as without it.
TEST_F(Proyectiles, TheEnlargePowerGrowsTheBombButNotItsBlast) {
    engine::GameObject& poderes = engine::World::Get().CreateObject("HudPoderes");
    auto& hud = poderes.AddComponent<Juego1::HudPoderes>();
    // The bomb is given no reference to the powers, so the HUD is published in the shared state
    // before one is built.
    Juego1::EstadoPartida::Actual().hudPoderes = &hud;
    Zona({0.f, -3.f}, {20.f, 1.f}, "Untagged", false);
    // The run without the power comes first, as the baseline for scale and radius.
    for (const bool poder : {false, true}) {
        hud.poderesActivados[1] = poder;
        engine::GameObject& o = Juego1::PlantillaBomba(recursos)(nullptr);
        Frames(1);
        auto* bomba = o.GetComponent<Juego1::ExplosionHabilidad2>();
        // Gravity is still zero in this test; the launch speed alone carries the bomb to the
        // ground.
        bomba->Lanzar();
        EXPECT_FLOAT_EQ(o.transform().LocalScale().x, poder ? 1.3f : 1.f);
        Seconds(0.3f);
        ASSERT_TRUE(bomba->_col->IsTrigger()) << "exploded on the ground";
        // With the 0.3 s above this makes 0.75 s, room for a short fall and the 0.5 s of growth.
        Seconds(0.45f);
        EXPECT_FLOAT_EQ(bomba->_col->Radius(), Juego1::ExplosionHabilidad2::kRadioExplosion) << poder;
        // Both bombs drop along the same line, so the first has to be gone before the second is
        // launched.
        engine::World::Get().DestroyImmediate(o);
    }
}

}  // namespace
