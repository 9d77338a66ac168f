// Authored parts of the slingshot, the camera and the level flow: the builder hands them over in one
// piece, and a debug check names a required part that is missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "gameplay/UIManagerJuego.h"
#include "support/EngineFixture.h"

namespace {

using Juego1::Camara;
using Juego1::Honda;
using Juego1::UIManagerJuego;

// Arms the slingshot, the camera and the level flow with sets of parts and checks which missing
// part a failed assertion names. The fixture swaps in a handler that writes each failure's message
// to this list instead of stopping the run, and puts the earlier handler back afterwards. Each
// test walks a table: it empties the list, calls Armar with one set, then expects either no
// message or exactly one that contains the missing part's name. The list is shared by the tests,
// so it has to be emptied before each Armar that is judged.
std::vector<std::string> fallos;

void Anotar(const engine::AssertFailure& f) {
    // Builds its own string from the message, so the tests can read it after the handler has
    // returned.
    fallos.emplace_back(f.message);
}

class Partes : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fallos.clear();
        // Installed after the base set-up, so only checks that fail from here on are recorded.
        antes_ = engine::SetAssertHandler(Anotar);
    }
    void TearDown() override {
        // Goes first, so a check that fails during the base tear-down reaches the earlier handler
        // and not this list.
        engine::SetAssertHandler(antes_);
        EngineFixture::TearDown();
    }

  private:
    engine::AssertHandler antes_ = nullptr;
};

TEST_F(Partes, AMissingRequiredPartOfTheSlingshotIsNamedAndTheOthersMayBeLeftOut) {
    // Without checks the list would stay empty and each row that expects one message would fail,
    // so the test is skipped.
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::GameObject& raiz = engine::World::Get().CreateObject("Honda");
    engine::Transform* t = &raiz.transform();
    Honda& honda = raiz.AddComponent<Honda>();
    struct Caso {
        const char* falta;
        Honda::Partes partes;
        const char* nombrada;  // nullptr: no check fails
    };
    // The parentheses in "(transform)" matter: a bare "transform" would also be found in a message
    // about transformPadre, and the pouch row could pass on the wrong failure.
    const Caso casos[] = {
        {"nothing optional", {.transformPadre = t, .transform = t, .posicionRespawn = t}, nullptr},
        {"the root", {.transform = t, .posicionRespawn = t}, "transformPadre"},
        {"the pouch", {.transformPadre = t, .posicionRespawn = t}, "(transform)"},
        {"the rest point", {.transformPadre = t, .transform = t}, "posicionRespawn"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        fallos.clear();
        honda.Armar(c.partes);
        if (!c.nombrada) {
            EXPECT_TRUE(fallos.empty());
            // nombrada is null here and must not reach the find below.
            continue;
        }
        // ASSERT rather than EXPECT: it leaves the test before fallos[0] is read from an empty
        // list.
        ASSERT_EQ(fallos.size(), 1u);
        EXPECT_NE(fallos[0].find(c.nombrada), std::string::npos) << fallos[0];
    }
    // The pouch row passes no transform, but the last row passes t again, so t is the value
    // expected after the loop.
    EXPECT_EQ(honda.PartesArmadas().transform, t);
}

TEST_F(Partes, AMissingPartOfTheCameraIsNamed) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::GameObject& rig = engine::World::Get().CreateObject("Camara");
    engine::Camera& lente =
        engine::World::Get().CreateObject("MainCamera", &rig).AddComponent<engine::Camera>();
    Camara& camara = rig.AddComponent<Camara>();
    struct Caso {
        Camara::Partes partes;
        const char* nombrada;  // nullptr: no check fails
    };
    const Caso casos[] = {
        {{.transform = &rig.transform(), .mainCamera = &lente}, nullptr},
        {{.mainCamera = &lente}, "(transform)"},
        {{.transform = &rig.transform()}, "(mainCamera)"},
    };
    for (const Caso& c : casos) {
        // The complete row has no name to show, so it gets a label of its own.
        SCOPED_TRACE(c.nombrada ? c.nombrada : "all set");
        fallos.clear();
        camara.Armar(c.partes);
        if (!c.nombrada) {
            EXPECT_TRUE(fallos.empty());
            continue;
        }
        ASSERT_EQ(fallos.size(), 1u);
        EXPECT_NE(fallos[0].find(c.nombrada), std::string::npos) << fallos[0];
    }
}

// Every HUD part the flow slides or writes is required; the win and lose panels' labels and the banner
// are not.
TEST_F(Partes, EachMissingRequiredPartOfTheLevelFlowIsNamed) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform* r = &engine::CreateUIElement(canvas, "Panel", {});
    engine::Text* texto = &engine::AddLabel(engine::CreateUIElement(canvas, "Texto", {}), "", 20.f);
    UIManagerJuego& ui = engine::World::Get().CreateObject("UIManager").AddComponent<UIManagerJuego>();
    // One panel fills all the RectTransform parts and the canvas both object parts, since the rows
    // differ only in which pointer is null.
    const UIManagerJuego::Partes todas{.hudPoderes = &canvas,
                                       .hudArribaIzquierda = r,
                                       .hudArribaDerecha = r,
                                       .hudBotones = &canvas,
                                       .botonSiguienteNivel = r,
                                       .botonSiguiente = r,
                                       .botonReiniciar = r,
                                       .botonSalir = r,
                                       .textoMapaNivel = texto};
    // Drops whatever was recorded while the objects were being created, so the check below judges
    // Armar alone.
    fallos.clear();
    ui.Armar(todas);
    EXPECT_TRUE(fallos.empty()) << "the optional parts may be left out";

    struct Caso {
        const char* nombre;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*quitar)(UIManagerJuego::Partes&);
    };
    const Caso casos[] = {
        {"hudPoderes", [](UIManagerJuego::Partes& p) { p.hudPoderes = nullptr; }},
        {"hudArribaIzquierda", [](UIManagerJuego::Partes& p) { p.hudArribaIzquierda = nullptr; }},
        {"hudArribaDerecha", [](UIManagerJuego::Partes& p) { p.hudArribaDerecha = nullptr; }},
        {"hudBotones", [](UIManagerJuego::Partes& p) { p.hudBotones = nullptr; }},
        {"botonSiguienteNivel", [](UIManagerJuego::Partes& p) { p.botonSiguienteNivel = nullptr; }},
        {"botonSiguiente", [](UIManagerJuego::Partes& p) { p.botonSiguiente = nullptr; }},
        {"botonReiniciar", [](UIManagerJuego::Partes& p) { p.botonReiniciar = nullptr; }},
        {"botonSalir", [](UIManagerJuego::Partes& p) { p.botonSalir = nullptr; }},
        {"textoMapaNivel", [](UIManagerJuego::Partes& p) { p.textoMapaNivel = nullptr; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh copy for each row, so exactly one part is missing and earlier removals don't add
        // up.
        UIManagerJuego::Partes partes = todas;
        c.quitar(partes);
        fallos.clear();
        ui.Armar(partes);
        ASSERT_EQ(fallos.size(), 1u);
        // The spaces around the name keep botonSiguiente from matching inside botonSiguienteNivel.
        EXPECT_NE(fallos[0].find(std::string(" ") + c.nombre + " "), std::string::npos) << fallos[0];
    }
}

}  // namespace
