// The level editor in a real scene, in this process. "Comprobar": the search runs on a thread of its
// own, its workers are the game's binary, in wall-clock time. Nothing here waits for a time: each test
// steps frames until the scene says the search is over, with a frame cap far above what a tiny level
// needs. And the pinch, fed as two fingers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/ComprobarNivel.h"
#include "economy/save_fixture.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "scenes/EscenaEditor.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/SingletonManager.h"
#include "support/EngineFixture.h"
#include "support/Recursos.h"
#include "world/Enemy.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Buscar;

class EditorEnEscena : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::Display::OpenHeadless(1920, 1080));
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::Tweens::Install();
        engine::Physics::Install();
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        std::string error;
        recursos = testing_support::RecursosDelContenido(error);
        ASSERT_NE(recursos, nullptr) << error;
        recursos->trabajadores.binario = RESORTERA_BINARY;
        recursos->trabajadores.cantidad = 2;
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(*recursos);
        escenas::AbrirEditor(*recursos, 0, 0);
        Frames(10);
        // A tiny level: one enemy standing in the open in front of the slingshot.
        ASSERT_TRUE(escenas::ColocarEnEditor("enemigo:enemigo0", 2, -2.95f, 0));
        Frames(2);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }

    static std::string Estado() {
        engine::GameObject* o = Buscar("Estado");
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "";
    }
    // A click lands in the next frame's events.
    void Pulsar(const char* boton) {
        ASSERT_TRUE(engine::PressButton(boton)) << boton;
        Frames(1);
    }
    static bool BarraVisible() {
        engine::GameObject* o = Buscar("BarraComprobar");
        return o && o->ActiveInHierarchy();
    }
    // Frames until the progress bar goes (the search is over); false at the cap. A short real pause
    // between frames leaves the cores to the workers.
    bool HastaTerminar(int cap = 20000) {
        for (int i = 0; i < cap; ++i) {
            Frames(1);
            if (!BarraVisible()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    nlohmann::json Guardado() {
        Pulsar("BotonGuardarNivel");
        std::ifstream in(folder.path() + "/misNiveles/mi_nivel.json");
        std::stringstream s;
        s << in.rdbuf();
        return nlohmann::json::parse(s.str(), nullptr, false);
    }

    save_test::TempFolder folder;
    std::unique_ptr<escenas::RecursosJuego> recursos;
};

void Enemigos(engine::GameObject& o, std::vector<Juego1::Enemy*>& out) {
    if (!o.ActiveSelf()) return;
    if (auto* e = o.GetComponent<Juego1::Enemy>()) out.push_back(e);
    for (engine::Transform* t : o.transform().Children()) Enemigos(t->Owner(), out);
}

TEST_F(EditorEnEscena, ProvesALevelInTheBackgroundAndSavesItWithItsProof) {
    Pulsar("BotonComprobar");
    EXPECT_TRUE(BarraVisible());
    EXPECT_EQ(Estado(), "Comprobando...");
    ASSERT_TRUE(HastaTerminar()) << Estado();
    EXPECT_EQ(Estado().rfind("Probado: se gana en ", 0), 0u) << Estado();
    const nlohmann::json g = Guardado();
    ASSERT_TRUE(g.contains("prueba")) << g.dump();
    EXPECT_GE(g["prueba"]["puntos"].get<int>(), 50000);

    // A change after the proof: the level saved is no longer the one proven.
    ASSERT_TRUE(escenas::ColocarEnEditor("enemigo:enemigo0", 4, -2.95f, 0));
    Frames(2);
    EXPECT_FALSE(Guardado().contains("prueba"));
}

TEST_F(EditorEnEscena, ACancelEndsTheSearchAndNothingIsProven) {
    Pulsar("BotonComprobar");
    // Cancelled in the frame after it started: a search of hundreds of worker jobs is far from done.
    Pulsar("BotonCancelarComprobar");
    EXPECT_FALSE(BarraVisible());
    EXPECT_EQ(Estado(), "Comprobación cancelada");
    Frames(5);
    EXPECT_EQ(Estado(), "Comprobación cancelada");
    EXPECT_FALSE(Guardado().contains("prueba"));
    // The editor can search again after a cancel (the proving test runs one to its end).
    Pulsar("BotonComprobar");
    EXPECT_TRUE(BarraVisible());
    EXPECT_EQ(Estado(), "Comprobando...");
    Pulsar("BotonCancelarComprobar");
    EXPECT_EQ(Estado(), "Comprobación cancelada");
}

// The workers play the run's own content and art: given a content or an assets folder that does not
// load, they fail and the editor says so instead of proving the level on the shipped ones.
TEST_F(EditorEnEscena, TheWorkersPlayTheRunsContentAndAssetsFolders) {
    for (const char* opcion : {"--content-dir", "--assets-dir"}) {
        SCOPED_TRACE(opcion);
        const std::string vacia = folder.path() + "/vacia" + opcion;
        fs::create_directories(vacia);
        const char* argv[] = {"resortera", opcion, vacia.c_str(), "--workers", "2"};
        const auto o = app::ParseCommandLine(5, argv);
        ASSERT_TRUE(std::holds_alternative<app::Options>(o));
        recursos->trabajadores = app::TrabajadoresDe(std::get<app::Options>(o));
        recursos->trabajadores.binario = RESORTERA_BINARY;
        EXPECT_EQ(std::string(opcion) == "--content-dir" ? recursos->trabajadores.contenido
                                                         : recursos->trabajadores.activos,
                  fs::absolute(vacia).string());
        Pulsar("BotonComprobar");
        ASSERT_TRUE(HastaTerminar()) << Estado();
        EXPECT_NE(Estado().find("a worker of the search failed"), std::string::npos) << Estado();
        EXPECT_FALSE(Guardado().contains("prueba"));
    }
}

// Two fingers apart zoom the view in, together out; the level's framing stays as it was, and a framing
// button brings the view back to it.
// With a palette entry chosen, so a first finger on empty view would place it if placing did not wait
// for the release; a finger that lands and lifts alone does place.
TEST_F(EditorEnEscena, APinchZoomsTheViewAndLeavesTheLevelsFraming) {
    Pulsar("BotonPaleta_enemigo_enemigo0");
    const float encuadre = engine::Camera::Main()->FieldOfView();
    auto pellizco = [](float desde, float hasta) {
        engine::Input::InjectTouchDown(1, {960 - desde, 500});
        Frames(1);  // the first finger lands alone
        engine::Input::InjectTouchDown(2, {960 + desde, 500});
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float d = desde + (hasta - desde) * static_cast<float>(i) / 10.f;
            engine::Input::InjectTouchMove(1, {960 - d, 500});
            engine::Input::InjectTouchMove(2, {960 + d, 500});
            Frames(1);
        }
        engine::Input::InjectTouchUp(1, {960 - hasta, 500});
        engine::Input::InjectTouchUp(2, {960 + hasta, 500});
        Frames(2);
        return engine::Camera::Main()->FieldOfView();
    };
    const float cerca = pellizco(60, 300);
    EXPECT_LT(cerca, encuadre - 5);
    const float lejos = pellizco(300, 40);
    EXPECT_GT(lejos, cerca + 5);
    const nlohmann::json nivel = Guardado()["nivel"];
    EXPECT_EQ(nivel["sizeCamera"], encuadre);
    EXPECT_EQ(nivel["posicionesEnemigos"].size(), 1u);
    EXPECT_EQ(nivel["posicionesEnemigos"][0]["posicionesEnemigos"][0], 2) << "the fingers moved nothing";

    engine::Input::InjectTouchDown(1, {700, 500});
    Frames(1);
    engine::Input::InjectTouchMove(1, {704, 502});
    Frames(1);
    engine::Input::InjectTouchUp(1, {704, 502});
    Frames(2);
    EXPECT_EQ(Guardado()["nivel"]["posicionesEnemigos"].size(), 2u) << "a tap places";

    Pulsar("BotonCamaraAlejar");
    Frames(1);
    EXPECT_EQ(engine::Camera::Main()->FieldOfView(), encuadre + 2);
}

// A level of one's own pays nothing, so its win panel shows no reward: no coins won, no pass to fill;
// its score it does show. A shipped level's panel, built by the same scene, shows all three.
TEST_F(EditorEnEscena, AnOwnLevelsWinPanelShowsNoReward) {
    const struct {
        const char* nivel;
        bool premio;
    } casos[] = {{"own", false}, {"shipped", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        if (c.premio)
            escenas::ElegirDesdeLineaDeOrdenes(1, 0);
        else
            Pulsar("BotonProbar");
        Frames(150);
        std::vector<Juego1::Enemy*> enemigos;
        for (engine::GameObject* r : engine::World::Get().Roots()) Enemigos(*r, enemigos);
        ASSERT_FALSE(enemigos.empty());
        for (Juego1::Enemy* e : enemigos) e->Enemigo();
        Frames(120);
        ASSERT_TRUE(engine::PressButton("BotonSiguiente"));
        Frames(60);
        engine::GameObject* panel = Buscar("MenuGanaste");
        ASSERT_TRUE(panel && panel->ActiveInHierarchy());
        engine::GameObject* score = Buscar(*panel, "TextoScore");
        ASSERT_NE(score, nullptr);
        EXPECT_NE(score->GetComponent<engine::Text>()->GetText(), "0") << "the win's score is shown";
        for (const char* parte : {"Premio", "PaseDeBatallaGanaste"}) {
            engine::GameObject* o = Buscar(*panel, parte);
            ASSERT_NE(o, nullptr) << parte;
            EXPECT_EQ(o->ActiveInHierarchy(), c.premio) << parte;
        }
    }
}

}  // namespace
