/*
 * Builds the upgrades screen on a headless 1920 by 1080 display, pages and buys on it, and writes
 * one picture of each tab; the only check is that the display opens, so the result is judged by
 * eye.
 */
#include <gtest/gtest.h>
#include "economy/MejorasUI.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/escena_juego.h"
#include "menus/PlantillasMejoras.h"
#include "world/ContenedorDatos.h"
namespace {
class Captura : public gameplay_test::EscenaJuego {};
TEST_F(Captura, Mejoras) {
    ASSERT_TRUE(engine::Display::OpenHeadless(1920, 1080, nullptr));
    engine::Renderer::Install();
    CargarRegistros();
    // Enough for one first step at 100, so the first picture shows a purchase with 50 coins left.
    Juego1::DatosSO::Datos1Juegos()->Data1().Coins() = 150;
    Juego1::ContenedorDatos c; c.numeros = {"0","1","2","3","4"};
    personajes._personajes = Juego1::PersonajesDesdeAssets(RESORTERA_SOURCE_DIR "/assets");
    engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Juego1::MejorasUI& m = Juego1::ConstruirMejoras(canvas, RESORTERA_SOURCE_DIR "/assets", personajes, c);
    Frames(40);
    m.BotonAdelante();
    m.BotonMejoraPersonaje();
    Frames(5);
    engine::Renderer::CaptureFrame("/tmp/pw1/mejoras1.png");
    m.BotonSeleccion();
    Frames(30);
    engine::Renderer::CaptureFrame("/tmp/pw1/mejoras2.png");
}
}
