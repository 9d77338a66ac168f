// The level hint: shown for levels with a picture, faded at the first launch, shown again for the next
// level only if it has its own.

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/TutorialJuego.h"
#include "gameplay/gameplay_fixture.h"

namespace {

// Opens a level hint made of a background picture with a hand on it, then checks when it appears,
// pulses, fades and returns. Hints are written to the catalogue with ConPista before Abrir,
// because the component decides at its start whether the current level has one. After that the
// tests call what a launch, a level change and a restart call, and read the result from the active
// state, the alpha and the scale of the hand.
class Tutorial : public gameplay_test::GameplayFixture {
  protected:
    void Abrir() {
        CargarRegistros();
        engine::GameObject& raiz = engine::World::Get().CreateObject("Tutorial");
        // The root stays inactive until all fields are set, so the component does not start with
        // empty references.
        raiz.SetActive(false);
        engine::GameObject& fondo = engine::World::Get().CreateObject("Fondo", &raiz);
        engine::GameObject& mano = engine::World::Get().CreateObject("Mano", &fondo);
        // The authored scale is the small end of the pulse; the pulse test expects 0.8 from here.
        mano.transform().SetLocalScale({0.8f, 0.8f, 1.f});
        tutorial = &raiz.AddComponent<Juego1::TutorialJuego>();
        tutorial->_fondoTutorial = &fondo.AddComponent<engine::SpriteRenderer>();
        tutorial->_manoTutorial = &mano.transform();
        tutorial->_carpetaAssets = RESORTERA_SOURCE_DIR "/assets";
        manoRenderer = &mano.AddComponent<engine::SpriteRenderer>();
        raiz.SetActive(true);
        Frames(1);
    }
    void ConPista(int nivel) {
        auto& n = catalogo.nivelesSo[static_cast<size_t>(nivel)];
        n.spriteTutorial = "sprites/tutorial/tutorial0.svg";
        n.posicionTutorial = {2.f, 3.f};
        n.posicionTutorialMano = {0.5f, -1.f};
    }
    // Shown or hidden is judged by the background object; the hand is its child and goes with it.
    bool Visible() const { return tutorial->_fondoTutorial->gameObject().ActiveSelf(); }
    float Alfa() const { return tutorial->_fondoTutorial->GetColor().a; }
    float Pulso() const { return tutorial->_manoTutorial->LocalScale().x; }

    Juego1::TutorialJuego* tutorial = nullptr;
    engine::SpriteRenderer* manoRenderer = nullptr;
};

TEST_F(Tutorial, ALevelWithoutPictureNeverShowsIt) {
    Abrir();
    EXPECT_FALSE(Visible());
    // A launch also dismisses the hint on levels that have none. No fade may start then, so the
    // alpha is still 1 after the time a fade would take.
    tutorial->SacarTutorial();
    Seconds(1.2f);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Alfa(), 1.f);
}

TEST_F(Tutorial, ShownWithAPulsingHandAndFadedAtTheFirstLaunch) {
    ConPista(0);
    Abrir();
    ASSERT_TRUE(Visible());
    ASSERT_NE(tutorial->_fondoTutorial->GetSprite(), nullptr);
    EXPECT_EQ(tutorial->_fondoTutorial->transform().LocalPosition(), (engine::Vec3{2.f, 3.f, 0.f}));
    EXPECT_EQ(tutorial->_manoTutorial->LocalPosition(), (engine::Vec3{0.5f, -1.f, 0.f}));
    // It pulses between its authored scale and 1, 0.5 s each way.
    float menor = 10.f, mayor = 0.f;
    // Collects the extremes over 120 frames, starting from values outside the range so that the
    // first frame replaces both.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        menor = std::min(menor, Pulso());
        mayor = std::max(mayor, Pulso());
    }
    EXPECT_NEAR(mayor, 1.f, 2e-3f);
    EXPECT_NEAR(menor, 0.8f, 2e-3f);

    tutorial->SacarTutorial();
    // Half-way through the fade, so both the picture and the hand must be partly transparent. At
    // 1.05 s the fade is over and the object is inactive.
    Seconds(0.5f);
    EXPECT_GT(Alfa(), 0.f);
    EXPECT_LT(Alfa(), 1.f);
    EXPECT_LT(manoRenderer->GetColor().a, 1.f);
    Seconds(0.55f);
    EXPECT_FALSE(Visible());
    tutorial->SacarTutorial();  // a second launch: nothing to dismiss
    EXPECT_FALSE(Visible());
}

TEST_F(Tutorial, TheNextLevelShowsItsOwnPictureAfterPointSevenSeconds) {
    ConPista(0);
    ConPista(1);
    Abrir();
    tutorial->SacarTutorial();
    Seconds(1.1f);
    ASSERT_FALSE(Visible());
    // The level index has to change before Next, which picks the hint of the current level.
    Juego1::EstadoPartida::Actual().nivel = 1;
    tutorial->Next();
    // Together with the next wait this brackets the 0.7 s delay: still hidden at 0.65 s, shown at
    // 0.75 s.
    Seconds(0.65f);
    EXPECT_FALSE(Visible());
    Seconds(0.1f);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Alfa(), 1.f) << "opaque again after the last fade";
    EXPECT_EQ(manoRenderer->GetColor().a, 1.f);

    // A next level without a picture leaves it as it is.
    catalogo.nivelesSo.push_back(gameplay_test::Nivel(1, {gameplay_test::Espera(0.f)}));
    // Dismissed again first, so that the following check can tell "left as it is" from "shown
    // again".
    tutorial->SacarTutorial();
    Seconds(1.1f);
    Juego1::EstadoPartida::Actual().nivel = 2;
    tutorial->Next();
    Seconds(1.f);
    EXPECT_FALSE(Visible());
}

TEST_F(Tutorial, ARestartStopsThePulseAndKeepsTheHint) {
    ConPista(0);
    Abrir();
    // In the middle of a 0.5 s swing, so a pulse that went on would change the scale before the
    // second reading.
    Seconds(0.25f);
    tutorial->IReset();
    const float escala = Pulso();
    Seconds(0.5f);
    EXPECT_EQ(Pulso(), escala);
    EXPECT_TRUE(Visible());
}

}  // namespace
