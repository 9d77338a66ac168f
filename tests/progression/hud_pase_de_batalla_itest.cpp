#include <gtest/gtest.h>

#include "economy/ScoreSO.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"
#include "progression/PlantillasProgresion.h"
#include "progression/progresion_fixture.h"
#include "world/ContenedorDatos.h"

namespace {

// The win panel's pass bar over a pass of `kNiveles` levels, on a canvas of its own.
class HudPaseTest : public progresion_test::ProgresionFixture {
  protected:
    static constexpr int kNiveles = 5;

    void SetUp() override {
        ProgresionFixture::SetUp();
        for (int n = 0; n <= 100; ++n) contenedor.numeros.push_back(std::to_string(n));
        for (int e = 0; e <= 200; ++e)
            contenedor.numerosExpPaseDeBatalla.push_back(std::to_string(e) + "/200");
        pase.listaPaseDeBatallaGratis.resize(kNiveles);
        pase.listaPaseDeBatallaComprada.resize(kNiveles);
        catalogo.nivelesSo[0].posicionesEnemigos.resize(1);
        score._levelManagerSO = &catalogo;
        CargarRegistros(kNiveles, 1, 1);
    }
    // The bar as the game scene has it, its first frame run over the stored state.
    void Abrir() {
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& panel = engine::CreateUIElement(canvas, "MenuGanaste", {}).gameObject();
        hud = &canvas.AddComponent<Juego1::HudPaseDeBatalla>();
        Juego1::ConstruirHudPaseDeBatalla(panel, RESORTERA_SOURCE_DIR "/assets", *hud);
        hud->_contenedorDatos = &contenedor;
        hud->_paseDeBatallaSo = &pase;
        Frames(1);
    }
    void Ganar(int puntos) {
        score.ResetearScore();
        score.SumarScore(puntos);
        hud->Victoria();
        hud->ButtonNext();
    }
    float Barra() const { return hud->_fillNivelPaseDeBatalla->Value(); }
    std::string Nivel() const { return hud->_textoNivelPaseDeBatalla->GetText(); }
    std::string Exp() const { return hud->_textoExperiencia->GetText(); }

    Juego1::ContenedorDatos contenedor;
    Juego1::PaseDeBatallaSo pase;
    Juego1::ScoreSO score;
    Juego1::HudPaseDeBatalla* hud = nullptr;
};

TEST_F(HudPaseTest, AWinAddsTheExperienceOfItsScoreBandAndWritesIt) {
    struct Caso {
        int score, experiencia;
    };
    for (const Caso c : {Caso{39999, 7}, Caso{40000, 15}, Caso{50000, 25}}) {
        Progreso().ExpActual() = 0;
        Abrir();
        Ganar(c.score);
        EXPECT_EQ(Progreso().ExpActual(), c.experiencia) << c.score;
        EXPECT_EQ(Guardado().ExpActual(), c.experiencia) << c.score;
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(Barra(), static_cast<float>(c.experiencia));
        EXPECT_EQ(Exp(), std::to_string(c.experiencia) + "/200");
        engine::World::Get().Clear();
    }
}

TEST_F(HudPaseTest, CrossingALevelFillsTheBarThenRisesTheLevelAndFillsFromZeroToTheRest) {
    Progreso().ExpActual() = 190;
    Abrir();
    EXPECT_EQ(Nivel(), "1");
    EXPECT_FLOAT_EQ(Barra(), 190.f);
    Ganar(50000);
    EXPECT_EQ(Guardado().Nivel(), 2);
    EXPECT_EQ(Guardado().ExpActual(), 15);
    Seconds(0.9f);
    EXPECT_EQ(Nivel(), "1");  // still filling to the top
    Seconds(0.15f);           // 1 s: full, the level-up step
    EXPECT_EQ(Nivel(), "2");
    EXPECT_LT(Barra(), 20.f);  // started again from 0
    Seconds(1.f);
    EXPECT_FLOAT_EQ(Barra(), 15.f);
    EXPECT_EQ(Exp(), "15/200");
}

TEST_F(HudPaseTest, SeveralLevelsShareTheFillTime) {
    Progreso().ExpActual() = 390;  // an older record holding more than a level
    Abrir();
    Ganar(50000);
    EXPECT_EQ(Progreso().Nivel(), 3);
    // d = 2: each fill takes 2 / 5 s.
    Seconds(0.42f);
    EXPECT_EQ(Nivel(), "2");
    Seconds(0.4f);
    EXPECT_EQ(Nivel(), "3");
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Barra(), 15.f);
}

TEST_F(HudPaseTest, TheTopOfTheLadderStopsTheExperienceAndShowsAFullBar) {
    Progreso().Nivel() = kNiveles - 1;
    Progreso().ExpActual() = 190;
    Abrir();
    Ganar(50000);
    EXPECT_EQ(Progreso().Nivel(), kNiveles);
    EXPECT_EQ(Progreso().ExpActual(), 15);  // kept, but no longer counted
    Seconds(2.5f);
    EXPECT_EQ(Nivel(), std::to_string(kNiveles));
    EXPECT_FLOAT_EQ(Barra(), 200.f);
    EXPECT_EQ(Exp(), "200/200");

    // A later scene shows the full bar; its wins add nothing and write nothing.
    engine::World::Get().Clear();
    std::filesystem::remove(carpeta / "progreso.json");
    Abrir();
    EXPECT_FLOAT_EQ(Barra(), 200.f);
    EXPECT_EQ(Exp(), "200/200");
    Ganar(50000);
    EXPECT_EQ(Progreso().ExpActual(), 15);
    EXPECT_FALSE(Escrito("progreso.json"));
}

TEST_F(HudPaseTest, AnAnimationCutShortStartsTheNextWinFromTheStoredState) {
    Abrir();
    Ganar(50000);
    Seconds(0.3f);
    engine::Tweens::KillAll();  // a restart kills the tweens mid-fill
    Ganar(50000);
    EXPECT_FLOAT_EQ(Barra(), 25.f);  // the first win's experience, not where the bar stopped
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Barra(), 50.f);
}

}  // namespace
