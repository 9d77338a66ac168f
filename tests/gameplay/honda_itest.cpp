// The slingshot in a real scene: what a pull launches, what a short or off-cone pull does, and the
// trajectory preview against the launched body's real flight.

#include <cmath>

#include <gtest/gtest.h>

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoPartida.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/escena_juego.h"
#include "support/AudioProbe.h"

namespace {

using engine::Vec2;
using Juego1::Honda;
using Juego1::PoolPersonajeSO;

class Tiro : public gameplay_test::EscenaJuego {};

const engine::GameObject* Hijo(const engine::GameObject& padre, const char* nombre) {
    for (const engine::Transform* t : padre.transform().Children())
        if (t->Owner().Name() == nombre) return &t->Owner();
    return nullptr;
}

const Vec2 kAbajoIzquierda = Vec2{-1.f, -0.6f}.Normalized();  // a launch about 31 degrees up

TEST_F(Tiro, FullPullLaunchesAtTheUpgradeSpeed) {
    const float esperado[] = {28.f, 30.f, 32.f, 35.f};
    for (int nivel = 1; nivel <= 4; ++nivel) {
        ResetEngine();
        catalogo.nivelesSo[0] = gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f)});
        Construir();
        d2->Data2().NivelHonda() = nivel;  // the slingshot's upgrade, applied by the builder's reset
        hondas.IReset();
        ASSERT_TRUE(EsperarPouch()) << nivel;
        Juego1::Personaje* p = Tirar(kAbajoIzquierda * 6.f);
        ASSERT_NE(p, nullptr);
        const Vec2 v = p->_rb->Velocity();
        EXPECT_NEAR(v.Length(), esperado[nivel - 1], 1e-3f) << "upgrade level " << nivel;
        EXPECT_NEAR(v.Normalized().x, -kAbajoIzquierda.x, 1e-4f);
        EXPECT_NEAR(v.Normalized().y, -kAbajoIzquierda.y, 1e-4f);
        EXPECT_EQ(Juego1::EstadoPartida::Actual().count, -1);
        EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
    }
}

// The command line's fixed upgrade (--honda-level, a batch job's "hondaLevel") holds over the saved one
// through the builder's reset, which a restart and the next level both run.
TEST_F(Tiro, AFixedUpgradeOutlivesTheBuildersReset) {
    Juego1::EstadoPartida::Actual().nivelHondaFijo = 4;
    Construir();
    d2->Data2().NivelHonda() = 1;
    hondas.IReset();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = Tirar(kAbajoIzquierda * 6.f);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->_rb->Velocity().Length(), 35.f, 1e-3f);
}

// A restart (or "Continuar") kills every tween, the pouch's way back too. Whenever that happens, the
// builder's reset puts the pouch at rest, and the anchor, which rides on it, is the level's rest point.
TEST_F(Tiro, AResetRightAfterAReleaseAnchorsAtTheRestPoint) {
    struct Caso {
        const char* nombre;
        float tiro;     // pull length along kAbajoIzquierda
        float despues;  // seconds between the release and the kill-all
    };
    const Caso casos[] = {
        {"launch, 0.08 s", 2.7f, 0.08f},
        {"launch, 0.18 s", 2.7f, 0.18f},
        {"too short, 0.05 s", 1.2f, 0.05f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ResetEngine();
        Construir();
        ASSERT_TRUE(EsperarPouch());
        const Vec2 reposo = honda->AnchorPos();
        Arrastrar(kAbajoIzquierda * c.tiro);
        honda->DragEnd();
        Seconds(c.despues);
        ASSERT_GT((honda->PartesArmadas().transform->Position().xy() - reposo).Length(), 0.05f)
            << "still on its way back";
        engine::Tweens::KillAll();
        hondas.IReset();
        EXPECT_NEAR(honda->AnchorPos().x, reposo.x, 1e-4f);
        EXPECT_NEAR(honda->AnchorPos().y, reposo.y, 1e-4f);
        EXPECT_LT((honda->PartesArmadas().transform->Position().xy() - reposo).Length(), 1e-4f)
            << "the pouch is home";
        EXPECT_NEAR(honda->PartesArmadas().transform->LocalEulerAngles().z, -90.f, 1e-3f);
    }
}

// The band creaks (effect 0) as the pouch is pulled away from its rest point, not while it rests.
TEST_F(Tiro, PullingThePouchCreaksTheBand) {
    ASSERT_TRUE(engine::AudioSystem::Get().Open({.headless = true}).Ok());
    const auto clip = testing_support::ToneClip(440, 0.3);
    engine::AudioMixer mezclador;
    Juego1::AudioManagerSO audio;
    audio.ConfigurarMezclador(mezclador);
    Juego1::AudioManagerSO::audioManagerSO = &audio;
    audio.IniciarAudioManagerSo();
    audio._clipsEfectos.assign(16, nullptr);
    audio._clipsEfectos[0] = clip.get();
    engine::AudioSource& efectos = *Juego1::AudioManagerSO::audioSourceAudioEfectos.Get();

    Construir();
    ASSERT_TRUE(EsperarPouch());
    Frames(2);
    EXPECT_FALSE(efectos.IsPlaying()) << "at rest";
    Arrastrar(kAbajoIzquierda * 2.f);
    Frames(2);  // the trigger is seen at the next physics step
    EXPECT_TRUE(efectos.IsPlaying()) << "pulled";
    honda->DragEnd();
    Juego1::AudioManagerSO::audioManagerSO = nullptr;
    personajes.Clear();
    hondas.Clear();
    engine::World::Get().Clear();
    (void)engine::AudioSystem::Get().Close();
}

TEST_F(Tiro, ShortPullDoesNotLaunchAndThePouchStaysPickable) {
    Construir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* enBolsa = personajes.Personaje();
    // 1.3 from the anchor: 1.69 squared, under the threshold of 2.
    Arrastrar(kAbajoIzquierda * 1.3f);
    EXPECT_NEAR(honda->Size(), 1.69f, 1e-3f);
    honda->DragEnd();
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().usandoHonda);
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 2);
    EXPECT_EQ(personajes.Personaje(), enBolsa);
    EXPECT_EQ(enBolsa->_rb->Type(), engine::BodyType::Kinematic);
    Seconds(0.3f);  // the pouch springs back in 0.25 s
    EXPECT_TRUE(Juego1::EstadoPartida::Actual().isPickable);
    EXPECT_LT((honda->PartesArmadas().transform->Position().xy() - honda->AnchorPos()).Length(), 1e-3f);
    // And it can be shot right away.
    EXPECT_EQ(Tirar(kAbajoIzquierda * 6.f), enBolsa);
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 1);
}

TEST_F(Tiro, OutsideTheConeThePouchStaysWithinARadiusOfPointThree) {
    Construir();
    ASSERT_TRUE(EsperarPouch());
    for (Vec2 fuera : {Vec2{0.f, -1.f}, Vec2{-1.f, 0.6f}.Normalized(), Vec2{1.f, 0.f}}) {
        Arrastrar(fuera * 5.f, 12);
        const float r = (honda->PartesArmadas().transform->Position().xy() - honda->AnchorPos()).Length();
        EXPECT_NEAR(r, 0.3f, 1e-4f) << fuera.x << "," << fuera.y;
        EXPECT_EQ(honda->Fuerza(), 5.f);
        honda->DragEnd();
        EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 2) << "no launch";
        Seconds(0.3f);
        ASSERT_TRUE(Juego1::EstadoPartida::Actual().isPickable);
    }
}

// The slingshot's own cone, half a degree either side of both edges: 25 degrees short of straight
// below the anchor, and straight left of it (where the aim angle wraps).
TEST_F(Tiro, AimJustInsideAndOutsideTheConeEdges) {
    struct Caso {
        const char* nombre;
        float grados;  // direction of the finger from the anchor
        bool permitido;
    };
    const Caso casos[] = {
        {"just inside the steep edge", -115.5f, true},
        {"just outside the steep edge", -114.5f, false},
        {"just below straight left", -179.5f, true},
        {"just above straight left", 179.5f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ResetEngine();
        Construir();
        ASSERT_TRUE(EsperarPouch());
        const float a = c.grados / Juego1::TiroHonda::kGradosPorRadian;
        Arrastrar(Vec2{std::cos(a), std::sin(a)} * 5.f);
        const float r = (honda->PartesArmadas().transform->Position().xy() - honda->AnchorPos()).Length();
        EXPECT_NEAR(r, c.permitido ? 2.7f : 0.3f, 1e-4f);
        EXPECT_NEAR(honda->Fuerza(), c.permitido ? honda->FuerzaMaxima() : 5.f, 1e-3f);
        honda->DragEnd();
        EXPECT_EQ(Juego1::EstadoPartida::Actual().count, c.permitido ? 1 : 2)
            << "a launch only from inside the cone";
    }
}

TEST_F(Tiro, LeavingTheConeInTheLastStepStillLaunchesAtTheMinimumSpeed) {
    Construir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = personajes.Personaje();
    Arrastrar(kAbajoIzquierda * 2.7f);
    honda->Drag(Pantalla(honda->AnchorPos() + Vec2{0.f, -3.f}));  // straight down
    EXPECT_GT(honda->Size(), 2.f);
    honda->DragEnd();
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 1);
    EXPECT_NEAR(p->_rb->Velocity().Length(), 5.f, 1e-4f);
}

TEST_F(Tiro, TheFrameLeansWithThePullAndWobblesAfterTheShot) {
    Construir();
    ASSERT_TRUE(EsperarPouch());
    engine::Transform& marco = *honda->PartesArmadas().rotacionHonda;
    Arrastrar(Vec2{-0.2f, -1.f}.Normalized() * 1.f, 4);  // a finger just left of the anchor: a slight lean
    EXPECT_NEAR(marco.LocalEulerAngles().z, 10.f * std::abs(2.f * honda->Direction().x), 1e-3f);
    Arrastrar(kAbajoIzquierda * 2.7f);
    EXPECT_NEAR(marco.LocalEulerAngles().z, 10.f, 1e-4f);
    EXPECT_NEAR(honda->PartesArmadas().rotacionIzquierda->RotationZ(),
                honda->PartesArmadas().transform->RotationZ(), 1e-3f)
        << "the bands turn with the pouch";
    honda->DragEnd();
    // Five 0.15 s turns: -10, 10, -5, 5, 0.
    float menor = 0.f, mayor = 0.f;
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        menor = std::min(menor, engine::DeltaAngle(0.f, marco.LocalEulerAngles().z));
        mayor = std::max(mayor, engine::DeltaAngle(0.f, marco.LocalEulerAngles().z));
    }
    EXPECT_NEAR(menor, -10.f, 0.5f);
    EXPECT_NEAR(mayor, 10.f, 0.5f);
    EXPECT_NEAR(engine::DeltaAngle(0.f, marco.LocalEulerAngles().z), 0.f, 1e-3f);
    // The pouch is back at rest, turned to -90, and not pickable until the next character arrives.
    EXPECT_LT((honda->PartesArmadas().transform->Position().xy() - honda->AnchorPos()).Length(), 1e-3f);
    EXPECT_NEAR(engine::DeltaAngle(honda->PartesArmadas().transform->LocalEulerAngles().z, -90.f), 0.f,
                1e-3f);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
}

TEST_F(Tiro, PreviewStartsOneStepAlongThePathAndTheFlightFollowsIt) {
    Construir();
    ASSERT_TRUE(EsperarPouch());
    honda->ActivarLaser(true);
    Juego1::Personaje* p = personajes.Personaje();
    Arrastrar(kAbajoIzquierda * 1.2f, 3);
    EXPECT_FALSE(honda->PartesArmadas().lineRenderer->Enabled()) << "no preview while the pull is short";
    Arrastrar(kAbajoIzquierda * 2.7f);
    ASSERT_TRUE(honda->PartesArmadas().lineRenderer->Enabled());
    EXPECT_EQ(honda->PartesArmadas().lineRenderer->PositionCount(), 30);

    const Vec2 inicio = p->transform().Position().xy();
    const Vec2 v = -honda->Direction().Normalized() * honda->Fuerza();
    const Vec2 g = engine::Physics::Gravity() * 1.5f;
    const float dt = engine::Time::kFixedDeltaTime;
    const engine::Vec3 primero = honda->Results()[0];
    EXPECT_NEAR(primero.x, inicio.x + v.x * dt, 1e-4f);
    EXPECT_NEAR(primero.y, inicio.y + v.y * dt + 0.5f * g.y * dt * dt, 1e-4f);
    EXPECT_EQ(honda->PartesArmadas().lineRenderer->GetPosition(0), primero);

    // The flight, stepped by hand: point i is at t = 0.02 + 0.1 i, the end of physics step 1 + 5 i.
    honda->DragEnd();
    EXPECT_FALSE(honda->PartesArmadas().lineRenderer->Enabled());
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    float peor = 0.f;
    int paso = 0;
    for (int i = 0; i < 30; ++i) {
        while (paso < 1 + 5 * i) {
            engine::Physics::Simulate(dt);
            ++paso;
        }
        const Vec2 real = p->_rb->Position();
        const engine::Vec3 previsto = honda->Results()[static_cast<size_t>(i)];
        peor = std::max(peor, (real - previsto.xy()).Length());
        // The solver integrates gravity a step ahead of the parabola: it drifts by 0.5 g dt t below it.
        const float t = dt + 0.1f * static_cast<float>(i);
        EXPECT_LT((real - previsto.xy()).Length(), 0.5f * -g.y * dt * t + 1e-3f) << "point " << i;
    }
    RecordProperty("preview_max_error_m", std::to_string(peor));
    EXPECT_LT(peor, 0.45f);
}

// What a player sees and hears while aiming: the bands and the gauge beside the frame tell the pull's
// strength (grey and empty while too short to launch), a too-short release springs back with the soft
// bump, and without the laser power no preview is ever drawn.
TEST_F(Tiro, ThePullShowsItsStrengthAndATooShortOneSpringsBackWithABump) {
    ASSERT_TRUE(engine::AudioSystem::Get().Open({.headless = true}).Ok());
    Juego1::AudioManagerSO audio;
    engine::AudioMixer mezclador;
    const auto clip = testing_support::ToneClip(440, 0.3);
    audio.ConfigurarMezclador(mezclador);
    Juego1::AudioManagerSO::audioManagerSO = &audio;
    audio.IniciarAudioManagerSo();
    audio._clipsEfectos.assign(16, nullptr);
    audio._clipsEfectos[Juego1::SonidoEfecto::kRetroceso] = clip.get();
    engine::AudioSource& efectos = *Juego1::AudioManagerSO::audioSourceAudioEfectos.Get();

    Construir();
    ASSERT_TRUE(EsperarPouch());
    const engine::GameObject* medidor = Hijo(honda->gameObject(), "Medidor");
    ASSERT_NE(medidor, nullptr);
    const auto* pista = medidor->GetComponent<engine::SpriteRenderer>();
    const auto* relleno = Hijo(*medidor, "Relleno")->GetComponent<engine::SpriteRenderer>();
    const auto* banda = Hijo(honda->PartesArmadas().rotacionIzquierda->Owner(), "Banda")
                            ->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(pista->Enabled()) << "no gauge at rest";
    EXPECT_EQ(banda->GetColor(), (engine::Color{1, 1, 1, 1}));

    struct Paso {
        float tiro;
        bool suficiente;
    };
    float anterior = -1.f;
    for (Paso p : {Paso{1.2f, false}, Paso{1.6f, true}, Paso{2.2f, true}, Paso{2.7f, true}}) {
        Arrastrar(kAbajoIzquierda * p.tiro, 2);
        Frames(1);
        EXPECT_TRUE(pista->Enabled() && relleno->Enabled()) << p.tiro;
        EXPECT_FALSE(honda->PartesArmadas().lineRenderer->Enabled()) << "no preview without the laser";
        const engine::Color c = banda->GetColor();
        EXPECT_EQ(c, relleno->GetColor());
        if (!p.suficiente) {
            EXPECT_EQ(honda->Tension(), 0.f);
            EXPECT_NEAR(c.r, c.b, 0.2f) << "grey while too short";
        } else {
            EXPECT_GT(honda->Tension(), anterior) << p.tiro;
            EXPECT_GT(c.r, c.b + 0.5f) << "warm once it would launch";
        }
        anterior = honda->Tension();
    }
    EXPECT_NEAR(honda->Tension(), 1.f, 1e-3f);
    EXPECT_GT(relleno->Size().y, 0.9f * pista->Size().y) << "full pull fills the gauge";

    // Back to a short pull and let go: no launch, the bump, and the bands and gauge at rest.
    Arrastrar(kAbajoIzquierda * 1.2f, 2);
    EXPECT_FALSE(efectos.IsPlaying());
    honda->DragEnd();
    EXPECT_TRUE(efectos.IsPlaying()) << "the soft bump (the only effect with a clip)";
    Frames(1);
    EXPECT_FALSE(pista->Enabled());
    EXPECT_EQ(banda->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 2) << "nothing launched";

    // A real shot launches without the bump.
    Seconds(0.4f);
    ASSERT_FALSE(efectos.IsPlaying());
    ASSERT_NE(Tirar(kAbajoIzquierda * 2.7f), nullptr);
    EXPECT_FALSE(efectos.IsPlaying());

    engine::World::Get().Clear();
    Juego1::AudioManagerSO::audioManagerSO = nullptr;
    (void)engine::AudioSystem::Get().Close();
}

}  // namespace
