// The rule that ends a batch job early and a headless run with no end of its own: each thing that can
// still change the world by itself keeps the level from resting, alone, with every body asleep.

#include <gtest/gtest.h>

#include "app/Reposo.h"
#include "core/EstadoPartida.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/escena_juego.h"

namespace {

using engine::Physics;
using gameplay_test::Espera;

class Reposo : public gameplay_test::EscenaJuego {
  protected:
    bool Quieto() const { return app::EnReposo(personajes); }
    // Plays on until every body sleeps.
    static bool Dormir(float limite = 6.f) {
        const double fin = engine::Time::ScaledTime() + limite;
        while (Physics::AwakeBodies() > 0 && engine::Time::ScaledTime() < fin) Frames(1);
        return Physics::AwakeBodies() == 0;
    }
    Juego1::Personaje* Tirar() { return EscenaJuego::Tirar(engine::Vec2{-1.f, -0.4f}.Normalized() * 2.5f); }
};

TEST_F(Reposo, ABlastTheNextCharacterOnItsWayOrAPendingAbilityKeepsTheLevelGoing) {
    // The yellow one is shot first, then one with an ability.
    catalogo.nivelesSo[0] =
        gameplay_test::Nivel(1, {Espera(-16.f, Juego1::TipoPersonaje::PajaroMarronCaballo), Espera(-15.f)});
    Construir();
    ASSERT_TRUE(EsperarPouch());
    ASSERT_TRUE(Dormir());
    EXPECT_TRUE(Quieto()) << "a character in the pouch and everything asleep";

    // A blast's effector that has not reached anything yet.
    engine::GameObject& blast = engine::World::Get().CreateObject("blast");
    blast.transform().SetPosition({20.f, 20.f, 0.f});
    auto& rb = blast.AddComponent<engine::Rigidbody>();
    rb.SetBodyType(engine::BodyType::Kinematic);
    auto& area = blast.AddComponent<engine::CircleCollider>();
    area.SetTrigger(true);
    area.SetUsedByEffector(true);
    blast.AddComponent<engine::PointEffector>();
    rb.Sleep();
    Frames(1);
    ASSERT_EQ(Physics::AwakeBodies(), 0);
    EXPECT_FALSE(Quieto()) << "a blast still pushes";
    engine::World::Get().DestroyImmediate(blast);
    Frames(1);
    EXPECT_TRUE(Quieto());

    // The next character on its way to the pouch, the launched one gone at once.
    Tirar()->gameObject().SetActive(false);
    ASSERT_TRUE(Dormir());
    ASSERT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
    EXPECT_FALSE(Quieto()) << "the next character is on its way";
    ASSERT_TRUE(EsperarPouch(4.f));
    ASSERT_TRUE(Dormir());
    EXPECT_TRUE(Quieto());

    // The last character, tapped: its ability's timed removal is still to come though it rests.
    Juego1::Personaje* tocado = Tirar();
    Seconds(0.1f);
    ASSERT_TRUE(tocado->ActivableHabilidad());
    tocado->OnPointerDown({});
    // Held still in the air until the rest of the world sleeps too (its removal comes 10 s after the tap).
    for (int i = 0; i < 300 && Physics::AwakeBodies() > 0; ++i) {
        Frames(1);
        tocado->_rb->Sleep();
    }
    ASSERT_EQ(Physics::AwakeBodies(), 0);
    EXPECT_FALSE(Quieto()) << "the tapped character's ability is pending";
}

}  // namespace
