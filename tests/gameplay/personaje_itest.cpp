// The launched character in a real scene: the abilities, what a contact or the boundary does, the
// enlarge power, and retirement.

#include <optional>

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "core/TagManager.h"
#include "engine/core/PointerEvent.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/escena_juego.h"
#include "hud/HudPoderes.h"
#include "world/ExplosionHabilidad2.h"
#include "world/PoolSceneObjectsGenericSO.h"

namespace {

using engine::Vec2;
using Juego1::Personaje;
using Juego1::TipoPersonaje;

// Plays one launched character per case through a built level and checks what a tap, a contact,
// the boundary or elapsed time does to it. Preparar fills the level, builds the scene, starts the
// bomb and projectile pools, hands them to the character queue and waits for the pouch; Lanzar
// goes on to shoot and waits until the ability is armed. Tests that need an obstacle first call
// Preparar, place the block and shoot themselves. Loops over several characters reset the engine
// at the start of each pass, so no pass inherits the previous flight.
class Habilidades : public gameplay_test::EscenaJuego {
  protected:
    // The two pools belong to this fixture, not to the base, so they are emptied here, before the
    // base takes the scene down.
    void TearDown() override {
        bombas.Clear();
        proyectiles.Clear();
        EscenaJuego::TearDown();
    }
    // One character of this type in the pouch; `nivelMejora` is its type's saved upgrade level.
    Personaje* Preparar(TipoPersonaje tipo, int nivelMejora = 1) {
        // The level must hold its character before Construir, which builds the scene from the
        // catalogue.
        catalogo.nivelesSo[0] = gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f, tipo)});
        Construir();
        (*d2->Data2().NivelesPersonajes())[static_cast<size_t>(tipo)] = nivelMejora;
        // Template and instance count are set before IStart, and both pools are started before the
        // queue gets their addresses. Three projectiles are exactly what one use of ability three
        // needs.
        bombas._prefap = Juego1::PlantillaBomba(recursos);
        bombas._cantidadInstancias = 2;
        proyectiles._prefap = Juego1::PlantillaProyectil(recursos);
        proyectiles._cantidadInstancias = 3;
        bombas.IStart();
        proyectiles.IStart();
        personajes._poolHabilidad2So = &bombas;
        personajes._poolHabilidad3So = &proyectiles;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed wait is reported, but the test goes on with whatever the queue
        // returns.
        EXPECT_TRUE(EsperarPouch());
        return personajes.Personaje();
    }
    // Launched flat to the right, armed (past its first 0.05 s).
    Personaje* Lanzar(TipoPersonaje tipo, int nivelMejora = 1) {
        Personaje* p = Preparar(tipo, nivelMejora);
        // The pull points left and slightly down, about 8.5 degrees, because exactly straight left
        // is the open edge of the allowed cone. Its length of 2.7 is the full radius, so the shot
        // leaves at the top speed.
        Tirar(Vec2{-1.f, -0.15f}.Normalized() * 2.7f);
        Seconds(0.1f);
        // Holds for types with an ability. Type 0 never becomes activable, so its test uses
        // Preparar and Tirar instead of this method.
        EXPECT_TRUE(p->ActivableHabilidad());
        return p;
    }
    // Calls the handler directly with a default event, so the result does not depend on where the
    // character is on screen.
    static void Tocar(Personaje& p) { p.OnPointerDown(engine::PointerEvent{}); }

    Juego1::PoolSceneObjectsGenericSO bombas;
    Juego1::PoolSceneObjectsGenericSO proyectiles;
};

TEST_F(Habilidades, AbilityOneAddsPointThreeOfTheVelocityOverTheNewMass) {
    // Mass per upgrade level, indexed by level minus one: level 3 weighs 1.5.
    const float masas[] = {1.f, 1.25f, 1.5f, 1.75f};
    for (int nivel = 1; nivel <= 4; ++nivel) {
        ResetEngine();
        Personaje* p = Lanzar(TipoPersonaje::PajaroMarronCaballo, nivel);
        const float m = masas[nivel - 1];
        ASSERT_FLOAT_EQ(p->_rb->Mass(), m) << nivel;
        // Copied before the tap, because the expected velocity is built from the one the ability
        // is about to change.
        const Vec2 v = p->_rb->Velocity();
        Tocar(*p);
        EXPECT_FLOAT_EQ(p->_rb->Mass(), m + 0.5f);
        // The gain is divided by the mass after the extra 0.5. At level 1 the mass goes from 1 to
        // 1.5 and the velocity is multiplied by 1 + 1.3 / 1.5, about 1.87; at level 4 it goes from
        // 1.75 to 2.25 and the factor is about 1.58.
        const Vec2 esperado = v + v * (1.3f / (m + 0.5f));
        EXPECT_NEAR(p->_rb->Velocity().x, esperado.x, 1e-3f) << nivel;
        EXPECT_NEAR(p->_rb->Velocity().y, esperado.y, 1e-3f) << nivel;
        EXPECT_FALSE(p->ActivableHabilidad());
        const Vec2 despues = p->_rb->Velocity();
        Tocar(*p);  // spent: a second tap changes nothing
        EXPECT_EQ(p->_rb->Velocity(), despues);
        personajes.Clear();
        hondas.Clear();
    }
}

// Each ability's numbers at the tap, for a character of upgrade level 1 (mass 1) launched flat to the
// right: the velocity it leaves with, its mass, its turn, its eyes, and when it retires.
TEST_F(Habilidades, EachAbilitySetsItsOwnVelocityMassAndTurn) {
    struct Caso {
        TipoPersonaje tipo;
        // A plain function pointer is enough because the lambdas below capture nothing.
        Vec2 (*velocidad)(Vec2 antes);  // from the velocity at the tap
        float masa;
        std::optional<float> giro;  // rotation z; none where the ability leaves it
        int ojos;                   // eyes sprite index; -1 where the ability leaves it
        // Zero means the tap itself retires the character, so no waiting is done before the final
        // check.
        float retiro;               // seconds from the tap until it retires
    };
    // Only the first row depends on the speed at the tap; the others replace it with a fixed
    // velocity, or stop the character. Type 0 has no row because it has no ability.
    const Caso casos[] = {
        {TipoPersonaje::PajaroMarronCaballo, [](Vec2 v) { return v + v * (1.3f / 1.5f); }, 1.5f, {}, -1, 10},
        {TipoPersonaje::PajaroBlancoGallina,
         [](Vec2) {
             return Vec2{20.f, 15.f};
         },
         1.f,
         {},
         -1,
         10},
        {TipoPersonaje::PajaroNegroGorilla, [](Vec2) { return Vec2{}; }, 1.f, {}, -1, 0},
        {TipoPersonaje::PajaroVerde,
         [](Vec2) {
             return Vec2{40.f, -30.f};
         },
         1.7f, -45.f, 1, 10},
        {TipoPersonaje::PajaroRosadoCerdo, [](Vec2) { return Vec2{}; }, 1.f, 0.f, -1, 10},
        {TipoPersonaje::PajaroCebra,
         [](Vec2) {
             return Vec2{0.f, -60.f};
         },
         3.f, 90.f, 1, 10},
    };
    for (const Caso& c : casos) {
        const int tipo = static_cast<int>(c.tipo);
        SCOPED_TRACE(tipo);
        ResetEngine();
        Personaje* p = Lanzar(c.tipo);
        ASSERT_FLOAT_EQ(p->_rb->Mass(), 1.f);
        // Evaluated before the tap, while the body still has its flight velocity.
        const Vec2 esperada = c.velocidad(p->_rb->Velocity());
        Tocar(*p);
        EXPECT_NEAR(p->_rb->Velocity().x, esperada.x, 1e-3f);
        EXPECT_NEAR(p->_rb->Velocity().y, esperada.y, 1e-3f);
        EXPECT_FLOAT_EQ(p->_rb->Mass(), c.masa);
        if (c.giro) {
            // Compared as an angle difference, so a turn stored as 315 degrees matches -45.
            EXPECT_NEAR(engine::DeltaAngle(p->transform().RotationZ(), *c.giro), 0.f, 1e-3f);
        }
        if (c.ojos >= 0) {
            EXPECT_EQ(p->_spriteRendererOjos->GetSprite(), personajes.SpritePersonajeOjos(tipo, c.ojos));
        }
        if (c.retiro > 0) {
            // Brackets the retirement: for 10 s the character must still be active at 9.9 s and
            // gone at 10.1 s.
            Seconds(c.retiro - 0.1f);
            EXPECT_TRUE(p->gameObject().ActiveSelf());
            Seconds(0.2f);
        }
        EXPECT_FALSE(p->gameObject().ActiveSelf());
        personajes.Clear();
        hondas.Clear();
        bombas.Clear();
        proyectiles.Clear();
    }
}

TEST_F(Habilidades, AfterAContactOnlyTypeFiveCanStillFire) {
    // Type five and two other types whose abilities would change the mass, so an unwanted
    // activation shows up in the mass check below.
    for (TipoPersonaje tipo :
         {TipoPersonaje::PajaroRosadoCerdo, TipoPersonaje::PajaroMarronCaballo, TipoPersonaje::PajaroCebra}) {
        ResetEngine();
        Personaje* p = Preparar(tipo);
        // The wall's near face is 4.5 from the anchor, close enough for the shot to hit it and
        // bounce within the half second waited below.
        Bloque(honda->AnchorPos() + Vec2{5.f, 0.f}, {1.f, 8.f});
        Tirar(Vec2{-1.f, -0.15f}.Normalized() * 2.7f);
        Seconds(0.5f);  // it has bounced off the wall
        EXPECT_EQ(p->_spriteRendererOjos->GetSprite(),
                  personajes.SpritePersonajeOjos(static_cast<int>(tipo), 3));
        const bool cinco = tipo == TipoPersonaje::PajaroRosadoCerdo;
        EXPECT_EQ(p->ActivableHabilidad(), cinco);
        // Read before the tap: an ability would raise it by 0.5 for the brown type or set it to 3
        // for the zebra, so an equal value afterwards proves that nothing fired.
        const float masa = p->_rb->Mass();
        Tocar(*p);
        if (cinco) {
            // The character itself turns into the blast: a new tag, a trigger collider used by an
            // effector, a kinematic body and a hidden sprite.
            EXPECT_TRUE(p->gameObject().CompareTag(Juego1::TagManager::TAG_HABILIDAD5));
            EXPECT_TRUE(p->_col->IsTrigger());
            EXPECT_TRUE(p->_col->UsedByEffector());
            EXPECT_EQ(p->_rb->Type(), engine::BodyType::Kinematic);
            EXPECT_FALSE(p->_spriteRendererCuerpo->Enabled());
            Seconds(0.25f);
            EXPECT_NEAR(p->_col->Radius(), 1.f, 0.1f);  // the blast grows to 2 in 0.5 s
            // Now 0.55 s after the tap, past the 0.5 s of growth, so the blast must have stopped
            // touching things.
            Seconds(0.3f);
            EXPECT_FALSE(p->_col->Enabled());
        } else {
            EXPECT_EQ(p->_rb->Mass(), masa) << "no ability after a contact";
            EXPECT_TRUE(p->gameObject().CompareTag(Juego1::TagManager::TAG_PERSONAJE));
        }
        personajes.Clear();
        hondas.Clear();
        bombas.Clear();
        proyectiles.Clear();
    }
}

TEST_F(Habilidades, TheBoundaryRetiresTheCharacterAtOnce) {
    Personaje* p = Preparar(TipoPersonaje::PajaroVerde);
    // The last two arguments give the block the boundary tag and make it a trigger, so the
    // character enters it instead of bouncing off.
    Bloque(honda->AnchorPos() + Vec2{6.f, 0.f}, {1.f, 12.f}, "Limites", true);
    Tirar(Vec2{-1.f, -0.15f}.Normalized() * 2.7f);
    // Left face of the boundary: its centre is 6 from the anchor and half its width is 0.5.
    const float cara = honda->AnchorPos().x + 5.5f;
    const float alcance = Personaje::kRadioCuerpo;
    // Steps one frame at a time, so that even a single frame spent active inside the boundary is
    // caught. The limit of 60 frames ends the loop if the character never retires, and the check
    // after it then fails.
    for (int i = 0; i < 60 && p->gameObject().ActiveSelf(); ++i) {
        Frames(1);
        if (p->gameObject().ActiveSelf()) {
            EXPECT_LT(p->transform().Position().x + alcance, cara + 0.01f)
                << "active while its body overlaps";
        }
    }
    EXPECT_FALSE(p->gameObject().ActiveSelf()) << "retired in the frame it entered";
    EXPECT_EQ(p->_rb->Type(), engine::BodyType::Kinematic);
}

TEST_F(Habilidades, AnUntouchedCharacterRetiresTwelveSecondsAfterLaunch) {
    Personaje* p = Preparar(TipoPersonaje::PajaroAmarillo);
    Tirar(Vec2{-1.f, -0.15f}.Normalized() * 2.7f);
    // Later waits are absolute times counted from this moment, so rounding to whole frames does
    // not add up over the 12 s.
    const double lanzamiento = engine::Time::ScaledTime();
    EXPECT_FALSE(p->ActivableHabilidad());
    Hasta(lanzamiento + 0.1);
    EXPECT_FALSE(p->ActivableHabilidad()) << "type 0 has no ability";
    EXPECT_TRUE(camara->pelota == &p->transform());
    Hasta(lanzamiento + 2.1);
    EXPECT_TRUE(camara->activador2) << "manual camera allowed again at 2.05 s";
    Hasta(lanzamiento + 12.0);
    EXPECT_TRUE(p->gameObject().ActiveSelf());
    Hasta(lanzamiento + 12.1);
    EXPECT_FALSE(p->gameObject().ActiveSelf());
}

TEST_F(Habilidades, AbilityThreeBecomesThreeProjectiles) {
    Personaje* p = Lanzar(TipoPersonaje::PajaroNegroGorilla);
    // Position before the tap; the projectiles are placed relative to it.
    const Vec2 donde = p->transform().Position().xy();
    Tocar(*p);
    EXPECT_FALSE(p->gameObject().ActiveSelf());
    // In pool order: one straight ahead, one below and one above, the outer two half a unit
    // further back.
    const Vec2 offsets[] = {{1.f, 0.f}, {0.5f, -1.3f}, {0.5f, 1.3f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = *proyectiles._objectos[static_cast<size_t>(i)];
        EXPECT_TRUE(o.ActiveSelf());
        EXPECT_LT((o.transform().Position().xy() - (donde + offsets[i])).Length(), 1e-3f) << i;
        EXPECT_EQ(o.Layer(), 10);
        EXPECT_NEAR(o.GetComponent<engine::Rigidbody>()->Velocity().x, 25.f, 1e-3f);
    }
    // The character is gone, so the camera must let go of it and take its right marker as target.
    EXPECT_EQ(camara->pelota, camara->MarcadorDerecha());
}

TEST_F(Habilidades, AbilityTwoDropsABombAndKicksTheCharacter) {
    Personaje* p = Lanzar(TipoPersonaje::PajaroBlancoGallina);
    const Vec2 donde = p->transform().Position().xy();
    Tocar(*p);
    engine::GameObject& bomba = *bombas._objectos[0];
    EXPECT_TRUE(bomba.ActiveSelf());
    // The bomb appears one unit behind and one below the character, clear of its centre.
    EXPECT_LT((bomba.transform().Position().xy() - (donde - Vec2{1.f, 1.f})).Length(), 1e-3f);
    EXPECT_NEAR(bomba.GetComponent<engine::Rigidbody>()->Velocity().y, -25.f, 1e-3f);
    // The kick is an impulse divided by the mass. At upgrade level 1 the mass is 1, which gives
    // the 20 and 15 of the table test above.
    EXPECT_NEAR(p->_rb->Velocity().x, 20.f / p->_rb->Mass(), 1e-3f);
    EXPECT_NEAR(p->_rb->Velocity().y, 15.f / p->_rb->Mass(), 1e-3f);
    // The bomb explodes on its first contact: the ground below.
    Bloque(donde + Vec2{0.f, -8.f}, {40.f, 1.f});
    auto* explosion = bomba.GetComponent<Juego1::ExplosionHabilidad2>();
    // The collider turning into a trigger marks the explosion. The frame limit makes a bomb that
    // never explodes fail the next check instead of looping forever.
    for (int i = 0; i < 90 && !explosion->_col->IsTrigger(); ++i) Frames(1);
    EXPECT_TRUE(explosion->_col->IsTrigger());
    EXPECT_TRUE(explosion->_particulaExplosion->ActiveSelf());
    Seconds(1.6f);
    EXPECT_FALSE(bomba.ActiveSelf()) << "gone 1.5 s after the explosion";
}

TEST_F(Habilidades, TheEnlargePowerMakesTheAbilitiesBigger) {
    struct Caso {
        TipoPersonaje tipo;
        float conPoder, sinPoder;
    };
    // With the power on, each type ends larger than without it. The green type does not grow at
    // all without it: its scale stays 1.
    for (Caso c :
         {Caso{TipoPersonaje::PajaroCebra, 1.5f, 1.3f}, Caso{TipoPersonaje::PajaroRosadoCerdo, 2.5f, 1.7f},
          Caso{TipoPersonaje::PajaroVerde, 1.3f, 1.f}}) {
        for (bool poder : {true, false}) {
            ResetEngine();
            engine::GameObject& barra = engine::World::Get().CreateObject("HudPoderes");
            barra.AddComponent<Juego1::HudPoderes>();
            Personaje* p = Lanzar(c.tipo);
            // Set after the launch and before the tap, so the ability must look at the power when
            // it fires.
            Juego1::EstadoPartida::Actual().hudPoderes->poderesActivados[1] = poder;
            Tocar(*p);
            // Long enough for the growth to finish, so the final scale is compared and not one on
            // the way.
            Seconds(1.4f);
            const float esperado = poder ? c.conPoder : c.sinPoder;
            EXPECT_NEAR(p->transform().LocalScale().x, esperado, 1e-3f)
                << static_cast<int>(c.tipo) << " " << poder;
            personajes.Clear();
            hondas.Clear();
            bombas.Clear();
            proyectiles.Clear();
        }
    }
}

TEST_F(Habilidades, TapsAreIgnoredDuringAPause) {
    Personaje* p = Lanzar(TipoPersonaje::PajaroMarronCaballo);
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnPausa;
    Tocar(*p);
    // The ignored tap must not use up the ability either: the same character can still fire once
    // play resumes.
    EXPECT_TRUE(p->ActivableHabilidad());
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnJuego;
    Tocar(*p);
    EXPECT_FALSE(p->ActivableHabilidad());
}

}  // namespace
