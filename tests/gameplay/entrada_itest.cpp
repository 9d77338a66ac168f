// A finger's way in: the pouch dragged, a character tapped and HUD buttons pressed through the input
// layer and the scene's event system, as scripted runs do it.

#include <gtest/gtest.h>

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

    Juego1::HudJuegoUI hud;
    engine::GameObject* eventos = nullptr;
    Juego1::UIManagerJuego* ui = nullptr;
};

TEST_F(Entrada, AFingerPullsThePouchAndLaunches) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = personajes.Personaje();
    Arrastre(Vec2{-1.f, -0.58f}.Normalized() * 2.7f);
    EXPECT_EQ(Juego1::PoolPersonajeSO::count, 0) << "launched";
    EXPECT_FALSE(Juego1::Honda::usandoHonda);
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
    // Every handler's button can be found by its name (the press is dropped unsent).
    for (const char* nombre : {"BotonSiguiente", "BotonSiguienteNivel", "BotonReiniciar", "BotonSalir"}) {
        EXPECT_TRUE(engine::PressButton(nombre)) << nombre;
        Input::Reset();
    }
}

}  // namespace
