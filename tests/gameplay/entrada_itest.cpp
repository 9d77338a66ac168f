// A finger's way in: the pouch dragged, a character tapped and HUD buttons pressed through the input
// layer and the scene's event system, as scripted runs do it.

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/ui/Canvas.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/escena_juego.h"

namespace {

using engine::Input;
using engine::Vec2;

class Entrada : public gameplay_test::EscenaJuego {
  protected:
    void Abrir(Juego1::TipoPersonaje tipo = Juego1::TipoPersonaje::PajaroMarronCaballo) {
        catalogo.nivelesSo[0] =
            gameplay_test::Nivel(1, {gameplay_test::Espera(-16.f), gameplay_test::Espera(-15.f, tipo)});
        if (tresPersonajes)
            catalogo.nivelesSo[0].posicionesPersonajes.insert(
                catalogo.nivelesSo[0].posicionesPersonajes.begin(), gameplay_test::Espera(-17.f));
        engine::EventSystem::Install();
        Construir();
        engine::GameObject& raiz = engine::World::Get().CreateObject("Juego");
        raiz.SetActive(false);
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas", &raiz);
        canvas.AddComponent<engine::Canvas>();
        hud = Juego1::ConstruirHudJuego(canvas, recursos.carpetaAssets);
        eventos = &engine::World::Get().CreateObject("EventSystem", &raiz);
        eventos->AddComponent<engine::EventSystem>();
        ui = &raiz.AddComponent<Juego1::UIManagerJuego>();
        Juego1::ConectarHudJuego(hud, *ui, nullptr, nullptr, nullptr, nullptr);
        ui->_eventSystem = eventos;
        raiz.SetActive(true);
        Frames(1);
    }
    // A finger from the pouch to anchor + tiro, over `pasos` frames, then lifted.
    void Arrastre(Vec2 tiro, int pasos = 10) {
        const Vec2 ancla = honda->AnchorPos();
        Input::InjectPointerDown(Pantalla(ancla));
        Frames(1);
        for (int i = 1; i <= pasos; ++i) {
            Input::InjectPointerMove(
                Pantalla(ancla + tiro * (static_cast<float>(i) / static_cast<float>(pasos))));
            Frames(1);
        }
        Frames(2);
        Input::InjectPointerUp(Pantalla(ancla + tiro));
        Frames(1);
    }

    bool tresPersonajes = false;
    Juego1::HudJuegoUI hud;
    engine::GameObject* eventos = nullptr;
    Juego1::UIManagerJuego* ui = nullptr;
};

TEST_F(Entrada, AFingerPullsThePouchAndLaunches) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = personajes.Personaje();
    Arrastre(Vec2{-1.f, -0.58f}.Normalized() * 2.7f);
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 0) << "launched";
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().usandoHonda);
    EXPECT_NEAR(p->_rb->Velocity().Length(), 28.f, 0.05f);
    EXPECT_NEAR(std::atan2(p->_rb->Velocity().y, p->_rb->Velocity().x) * engine::kRad2Deg, 30.f, 0.5f);
}

TEST_F(Entrada, ATapOnTheCharacterInFlightFiresItsAbility) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = personajes.Personaje();
    Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
    Seconds(0.2f);
    ASSERT_TRUE(p->ActivableHabilidad());
    const float masa = p->_rb->Mass();
    // Where the character will be when the press is dispatched: one frame further on.
    const Vec2 donde = p->_rb->Position() + p->_rb->Velocity() * (1.f / 60.f);
    Input::InjectPointerDown(Pantalla(donde));
    Frames(1);
    Input::InjectPointerUp(Pantalla(donde));
    Frames(1);
    EXPECT_FALSE(p->ActivableHabilidad());
    EXPECT_FLOAT_EQ(p->_rb->Mass(), masa + 0.5f) << "ability 1 fired";
}

// The press that fires an ability belongs to the character: it neither stops the camera following it
// nor pans the view while the finger stays down.
TEST_F(Entrada, AnAbilityTapKeepsTheCameraFollowing) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = personajes.Personaje();
    Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
    Seconds(0.2f);
    ASSERT_TRUE(p->ActivableHabilidad());
    const Vec2 donde = p->_rb->Position() + p->_rb->Velocity() * (1.f / 60.f);
    Input::InjectPointerDown(Pantalla(donde));
    Frames(1);
    ASSERT_FALSE(p->ActivableHabilidad()) << "the tap fired the ability";
    Frames(5);  // a thumb rests a little
    Input::InjectPointerUp(Pantalla(donde));
    Frames(1);
    EXPECT_TRUE(camara->activador);
    EXPECT_EQ(camara->pelota, &p->transform());
    // A press anywhere else still takes the view over.
    Input::InjectPointerDown({5.f, 5.f});
    Frames(1);
    Input::InjectPointerUp({5.f, 5.f});
    Frames(1);
    EXPECT_FALSE(camara->activador);
}

// A character laid out again after it flew (restart mid-flight, next level) does not keep the armed
// balloon collider over the pouch: the next finger still pulls the pouch and launches.
TEST_F(Entrada, AfterARestartMidFlightAFingerLaunchesAgain) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
    Seconds(0.3f);  // the balloon collider is armed 0.05 s after the launch
    personajes.IReset();
    hondas.IReset();
    ASSERT_TRUE(EsperarPouch());
    ASSERT_EQ(Juego1::EstadoPartida::Actual().count, 1);
    Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 0) << "launched after the restart";
}

// A release judges only its own drag: a finger that took the pouch while the next character was still
// on its way, and lets go without pulling once it sits there, does not launch with the previous shot's
// pull; the same finger pulling after the arrival does launch.
TEST_F(Entrada, AnEarlyPressLaunchesOnlyWithItsOwnPull) {
    tresPersonajes = true;
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
    ASSERT_EQ(Juego1::EstadoPartida::Actual().count, 1);
    const Vec2 ancla = honda->AnchorPos();
    for (const bool tira : {false, true}) {
        const int antes = Juego1::EstadoPartida::Actual().count;
        Seconds(0.3f);  // the empty pouch springs back to the anchor
        Input::InjectPointerDown(Pantalla(ancla));
        Frames(1);
        Vec2 dedo = Pantalla(ancla + Vec2{-0.8f, 0.f});
        Input::InjectPointerMove(dedo);  // the drag begins, unaccepted
        Frames(1);
        ASSERT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
        ASSERT_TRUE(EsperarPouch());
        for (int i = 1; tira && i <= 10; ++i) {
            dedo = Pantalla(ancla + Vec2{-2.7f * static_cast<float>(i) / 10.f, -0.5f});
            Input::InjectPointerMove(dedo);
            Frames(1);
        }
        Input::InjectPointerUp(dedo);  // where the finger is: no last move before the release
        Frames(1);
        EXPECT_EQ(Juego1::EstadoPartida::Actual().count, tira ? antes - 1 : antes)
            << (tira ? "pulled" : "not pulled");
        if (!tira) {
            // Let it go and shoot it, so that the next character is on its way again.
            Seconds(0.3f);
            Arrastre(Vec2{-1.f, -0.3f}.Normalized() * 2.7f);
            ASSERT_EQ(Juego1::EstadoPartida::Actual().count, antes - 1);
        }
    }
}

TEST_F(Entrada, ButtonsArePressedByName) {
    Abrir();
    ASSERT_TRUE(engine::PressButton("BotonPausa"));
    Frames(1);
    EXPECT_TRUE(hud.menuPause->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    ASSERT_TRUE(engine::PressButton("BotonReanudar"));
    Frames(1);
    EXPECT_FALSE(hud.menuPause->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    // The win and lose buttons wait off screen until their panels slide in: no finger reaches them.
    for (const char* nombre : {"BotonSiguiente", "BotonSiguienteNivel", "BotonReiniciar", "BotonSalir"})
        EXPECT_EQ(engine::PressButton(nombre).error, std::string("button ") + nombre + " is not on screen");
}

}  // namespace
