// The win panel's stars: hidden at every level start, then one to three popping in 0.2 s apart.

#include <gtest/gtest.h>

#include "economy/ScoreSO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudEstrellas.h"

namespace {

// Builds the play HUD on a bare canvas and hands the star component the HUD's filled and empty
// star lists. The score reads its levels from the fixture's catalogue. The frame run at the end of
// SetUp lets the component settle before a test reads it.
class Estrellas : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hud = Juego1::ConstruirHudJuego(canvas, RESORTERA_SOURCE_DIR "/assets");
        estrellas = &canvas.AddComponent<Juego1::HudEstrellas>();
        estrellas->_start = hud.estrellas;
        estrellas->_startVacias = hud.estrellasVacias;
        score._levelManagerSO = &catalogo;
        Frames(1);
    }
    float Escala(int i) const { return hud.estrellas[static_cast<size_t>(i)]->transform().LocalScale().x; }
    bool Visible(int i) const { return hud.estrellas[static_cast<size_t>(i)]->gameObject().ActiveSelf(); }

    Juego1::HudJuegoUI hud;
    Juego1::HudEstrellas* estrellas = nullptr;
    Juego1::ScoreSO score;
};

TEST_F(Estrellas, StarsByBandEachAfterItsDelay) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Visible(i));
        EXPECT_EQ(Escala(i), 0.f);
        EXPECT_EQ(hud.estrellasVacias[static_cast<size_t>(i)]->transform().LocalScale().x, 1.f);
    }
    score.ResetearScore();
    score.SumarScore(45000);
    estrellas->ButtonNext();
    // Every wait below is measured from this moment, right after the stars were asked for.
    const double t = engine::Time::ScaledTime();
    // Both earned stars are active at once while still at scale 0, so activity gives the count and
    // scale gives the pop.
    EXPECT_TRUE(Visible(0));
    EXPECT_TRUE(Visible(1));
    EXPECT_FALSE(Visible(2)) << "two stars for 45000";
    // The checks come in pairs 0.2 s apart: 0.17 and 0.37 bracket each star's start, 0.91 and 1.11
    // its full size.
    Hasta(t + 0.17);
    EXPECT_EQ(Escala(0), 0.f);
    Hasta(t + 0.37);
    EXPECT_GT(Escala(0), 0.f);
    EXPECT_EQ(Escala(1), 0.f);
    Hasta(t + 0.91);
    EXPECT_NEAR(Escala(0), 1.f, 1e-4f);
    EXPECT_LT(Escala(1), 1.f);
    Hasta(t + 1.11);
    EXPECT_NEAR(Escala(1), 1.f, 1e-4f);

    estrellas->IReset();
    EXPECT_FALSE(Visible(0));
    EXPECT_EQ(Escala(0), 0.f);
}

}  // namespace
