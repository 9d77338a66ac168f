// The score rules: the enemies' shared budget, half-value kills from the fourth launch, pauses, and the
// label the HUD shows.

#include <gtest/gtest.h>

#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "economy/BandasScore.h"
#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/gameplay_fixture.h"

namespace {

using Juego1::ScoreSO;

class Score : public gameplay_test::GameplayFixture {
  protected:
    // A catalogue whose level 0 has `enemigos` enemies, and a fresh score for it.
    ScoreSO& Nuevo(int enemigos) {
        catalogo.nivelesSo = {gameplay_test::Nivel(enemigos, {gameplay_test::Espera(0.f)})};
        score._levelManagerSO = &catalogo;
        score.ResetearScore();
        return score;
    }
    ScoreSO score;
};

TEST_F(Score, TheWorkedExample) {
    // Three enemies share 52000: all killed during the first three shots is three stars.
    ScoreSO& s = Nuevo(3);
    EXPECT_EQ(s._sumarPuntos, 17333);
    for (int i = 0; i < 3; ++i) {
        s.RestarSpawnScore();
        s.SumarScore();
    }
    EXPECT_EQ(ScoreSO::Score(), 51999);
    EXPECT_EQ(Juego1::BandasScore::Estrellas(ScoreSO::Score()), 3);

    // The last one killed during the fourth shot counts half: two stars, unless 67 blocks broke too.
    s.ResetearScore();
    for (int launch = 1; launch <= 4; ++launch) {
        s.RestarSpawnScore();
        if (launch != 3) s.SumarScore();
    }
    EXPECT_EQ(ScoreSO::Score(), 43332);
    EXPECT_EQ(Juego1::BandasScore::Estrellas(ScoreSO::Score()), 2);
    for (int b = 0; b < 66; ++b) s.SumarScore(100);
    EXPECT_EQ(Juego1::BandasScore::Estrellas(ScoreSO::Score()), 2);
    s.SumarScore(100);
    EXPECT_EQ(Juego1::BandasScore::Estrellas(ScoreSO::Score()), 3);
}

TEST_F(Score, KillValueByEnemyCountAndHalfAfterFourLaunches) {
    struct Caso {
        int enemigos, completo, mitad;
    };
    for (Caso c : {Caso{4, 13000, 6500}, Caso{7, 7428, 3714}, Caso{1, 52000, 26000}, Caso{0, 0, 0}}) {
        ScoreSO& s = Nuevo(c.enemigos);
        for (int launch = 0; launch < 3; ++launch) s.RestarSpawnScore();
        EXPECT_EQ(s.GetSumarScore(), c.completo) << c.enemigos;
        s.RestarSpawnScore();
        EXPECT_EQ(s.GetSumarScore(), c.mitad) << c.enemigos;
        s.RestarSpawnScore();  // never below zero: still half
        EXPECT_EQ(s.GetSumarScore(), c.mitad) << c.enemigos;
        // The amount a dying enemy shows is the amount it adds (through what enemies see of the score).
        Juego1::IPuntuacion& puntuacion = s;
        const int antes = ScoreSO::Score();
        EXPECT_EQ(puntuacion.GetSumarScore(), c.mitad);
        puntuacion.SumarScore();
        EXPECT_EQ(ScoreSO::Score() - antes, c.mitad);
    }
}

TEST_F(Score, PausedAdditionsAreDroppedAndResetRefills) {
    ScoreSO& s = Nuevo(4);
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnPausa;
    s.SumarScore();
    s.SumarScore(100);
    EXPECT_EQ(ScoreSO::Score(), 0);
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnJuego;
    for (int i = 0; i < 5; ++i) s.RestarSpawnScore();
    s.SumarScore(100);
    s.ResetearScore();  // a restart in the middle of a level
    EXPECT_EQ(ScoreSO::Score(), 0);
    EXPECT_EQ(s.GetSumarScore(), 13000);
}

TEST_F(Score, SumarModeKeepsItsAuthoredValue) {
    score._tipoDeSumarScore = ScoreSO::TipoDeSumarScore::Sumar;
    score._sumarPuntos = 500;
    score._spawnScore = 1;
    ScoreSO& s = Nuevo(3);
    EXPECT_EQ(s.GetSumarScore(), 500);
    s.RestarSpawnScore();
    EXPECT_EQ(s.GetSumarScore(), 250);
    s.ResetearScore();  // no refill in this mode
    EXPECT_EQ(s.GetSumarScore(), 250);
}

TEST_F(Score, LabelShowsTheScoreAndPulses) {
    engine::GameObject& o = engine::World::Get().CreateObject("TextoScore");
    auto& texto = o.AddComponent<engine::Text>("999");
    o.transform().SetLocalScale({1.3f, 1.3f, 1.f});
    catalogo.nivelesSo = {gameplay_test::Nivel(2, {gameplay_test::Espera(0.f)})};
    score._levelManagerSO = &catalogo;
    score.Iniciar(&texto);
    EXPECT_EQ(texto.GetText(), "0");
    EXPECT_EQ(o.transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    score.SumarScore();
    EXPECT_EQ(texto.GetText(), "26000");
    Seconds(0.1f);
    EXPECT_NEAR(o.transform().LocalScale().x, 1.1f, 0.01f);
    Seconds(0.15f);
    EXPECT_NEAR(o.transform().LocalScale().x, 1.f, 1e-4f);
    score.Clear();
    score.SumarScore(100);  // no label any more: nothing to touch
    EXPECT_EQ(texto.GetText(), "26000");
}

}  // namespace
