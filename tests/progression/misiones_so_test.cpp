/*
 * Checks how mission progress is tallied during a level, stored on a win, capped, ordered, claimed
 * and reset. IStart opens a level, MisionSumar adds to the tallies in _datos, and Victoria adds
 * those to the progress record and writes it; IReset zeroes the tallies and Clear ends the level.
 * Progress is kept per requirement, so missions that share one read the same count. Tests read the
 * live record through Quest() and the written one through Guardados().
 */
#include <gtest/gtest.h>

#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"
#include "progression/MisionesSo.h"
#include "progression/progresion_fixture.h"

namespace {

using Juego1::Cantidades;
using Juego1::MisionesSo;

// Two requirements (glass with id 7, wood with id 9) and three missions: glass to 10, glass to 50,
// wood to 5; coins as the only reward.
class MisionesTest : public progresion_test::ProgresionFixture {
  protected:
    void SetUp() override {
        ProgresionFixture::SetUp();
        misiones.misionesRequisitos = {{"BloquesSo/vidrio", "", 7, "Vidrio"},
                                       {"BloquesSo/madera", "", 9, "Madera"}};
        // The first argument is a position in misionesRequisitos, not an id: the first two
        // missions share glass at 0.
        misiones.listaMisionesSo = {Mision(0, Cantidades::x10), Mision(0, Cantidades::x50),
                                    Mision(1, Cantidades::x5)};
        misiones.eventosRecompensas = {{"Monedas", "", {{Juego1::OperacionRecompensa::RecompensaCoins, 0}}}};
        CargarRegistros(5, 3, 2);
    }
    static Juego1::ListaMisionesSo Mision(int requisito, Cantidades meta) {
        Juego1::ListaMisionesSo m;
        m._tipoDeMision = requisito;
        m._cantidadAlcanzar = meta;
        m._cantidadRecompensa = Cantidades::x20;
        return m;
    }
    void Vidrio(int n) {
        for (int i = 0; i < n; ++i) misiones.MisionSumar(0, 7);
    }
    std::vector<int> Guardados() const { return Guardado().Misiones()->progresoQuest; }
    Juego1::Quest& Quest() { return *Progreso().Misiones(); }
    std::vector<int> Orden() const {
        std::vector<int> o;
        for (const auto& m : misiones.listaMisionesSo) o.push_back(m.indexOrder);
        return o;
    }

    MisionesSo misiones;
};

TEST_F(MisionesTest, ALostAttemptAddsNothingAndTheWonRetryAddsOnlyItsOwnTally) {
    misiones.IStart();
    Vidrio(5);
    misiones.IReset();  // lost: the level is rebuilt
    Vidrio(3);
    misiones.Victoria();
    EXPECT_EQ(Guardados(), (std::vector<int>{3, 0}));
    // The next level starts from zero once its rebuild resets the tallies.
    misiones.IReset();
    // The stored 3 plus this level's 2 gives 5; tallies still holding the won 3 would give 8.
    Vidrio(2);
    misiones.Victoria();
    EXPECT_EQ(Guardados(), (std::vector<int>{5, 0}));
}

TEST_F(MisionesTest, AReportCountsOnlyForAnExistingSlotWhoseIdMatchesWhileALevelIsOpen) {
    struct Caso {
        int index, id;
        bool cuenta;
    };
    const Caso casos[] = {{0, 7, true},  {1, 9, true},  {0, 9, false},
                          {1, 7, false}, {2, 7, false}, {-1, 7, false}};
    for (const Caso& c : casos) {
        // Starting again zeroes the tallies, so the total below holds only this case's report.
        misiones.IStart();
        misiones.MisionSumar(c.index, c.id);
        const int total = misiones._datos[0] + misiones._datos[1];
        EXPECT_EQ(total, c.cuenta ? 1 : 0) << c.index << " " << c.id;
    }
    misiones.Clear();  // the game scene is left
    misiones.MisionSumar(0, 7);
    misiones.MisionSumar(0);
    EXPECT_TRUE(misiones._datos.empty());
    EXPECT_EQ(misiones._length, 0);
}

TEST_F(MisionesTest, ProgressStopsAt250) {
    misiones.IStart();
    Vidrio(200);
    misiones.Victoria();
    misiones.IReset();
    // 200 + 80 would be 280; the stored count is cut to 250.
    Vidrio(80);
    misiones.Victoria();
    EXPECT_EQ(Guardados()[0], 250);
}

TEST_F(MisionesTest, TwoMissionsOnOneRequirementAdvanceTogether) {
    misiones.IStart();
    Vidrio(12);
    misiones.Victoria();
    // Ordering writes indexOrder into the mission list, which Orden() reads: each entry is the
    // mission shown at that position.
    misiones.OrdenarIndexArrayMisiones(Quest());
    EXPECT_EQ(Orden()[0], 0);  // the complete one (goal 10) first
    EXPECT_TRUE(misiones.Completa(Quest(), 0));
    EXPECT_FALSE(misiones.Completa(Quest(), 1));
    EXPECT_EQ(misiones.Progreso(Quest(), 1), 12);  // shows 12/50
    EXPECT_EQ(misiones.CantidadAReclamar(Quest()), 1);
}

TEST_F(MisionesTest, ClaimedAndCompleteMissionsShareTheFirstGroupAndTheRestFollowByProgress) {
    Quest().progresoQuest = {30, 5};  // glass 10 complete, glass 50 at 30, wood 5 complete
    Quest().misionesReclamadas = {true, false, false};
    misiones.OrdenarIndexArrayMisiones(Quest());
    // Mission 0 (30 of 10, claimed) and mission 2 (5 of 5) come before mission 1 (30 of 50). Only
    // mission 2 is left to claim, hence the count of 1.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(misiones.CantidadAReclamar(Quest()), 1);
}

TEST_F(MisionesTest, AClaimPaysItsRewardThroughTheTypesCallbacks) {
    // No progress has been set, yet the 20 coins are paid: checking that a mission is complete is
    // left to the caller.
    misiones.ObtenerRecompensa(2);
    EXPECT_EQ(Wallet().Coins(), 20);
    misiones.ObtenerRecompensa(7);  // no such mission
    EXPECT_EQ(Wallet().Coins(), 20);
}

TEST_F(MisionesTest, TheOtherGamesMissionsIgnoreThisGamesLevel) {
    // Game 1 is not the one being played, so IStart opens no tallies, the reports are dropped and
    // the win writes no file.
    misiones._juegoIndex = 1;
    misiones.IStart();
    Vidrio(4);
    misiones.Victoria();
    EXPECT_EQ(misiones._length, 0);
    EXPECT_FALSE(Escrito("progreso.json"));
}

TEST_F(MisionesTest, ResetearClearsClaimsAndProgressAndWrites) {
    Quest().progresoQuest = {30, 5};
    Quest().misionesReclamadas = {true, false, true};
    misiones.Resetear();
    EXPECT_EQ(Guardados(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Guardado().Misiones()->misionesReclamadas, (std::vector<bool>{false, false, false}));
}

}  // namespace
