#include <gtest/gtest.h>

#include "economy/Data2.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"

namespace {

using Juego1::PaseDeBatallaSo;

TEST(PaseDeBatallaSo, OneWinsExperienceRaisesALevelPer200UpToTheTop) {
    struct Caso {
        int nivel, exp, gain, nivelMaximo;
        PaseDeBatallaSo::Subida esperado;
    };
    const Caso casos[] = {
        {1, 0, 25, 25, {1, 25, 0}},       // a fresh pass
        {1, 175, 25, 25, {2, 0, 1}},      // exactly 200: the next level with nothing left
        {1, 190, 25, 25, {2, 15, 1}},     // the rest is kept
        {3, 390, 25, 25, {5, 15, 2}},     // an older record holding more than a level: two at once
        {24, 190, 25, 25, {25, 15, 1}},   // reaching the top
        {24, 390, 25, 25, {25, 215, 1}},  // at the top the spare experience stays, even past 200
        {25, 15, 25, 25, {25, 15, 0}},    // at the top nothing more is counted
        {30, 0, 25, 25, {30, 0, 0}},      // a stored level above a shorter ladder
    };
    for (const Caso& c : casos) {
        const auto s = PaseDeBatallaSo::SumarExperiencia(c.nivel, c.exp, c.gain, c.nivelMaximo);
        EXPECT_EQ(s.nivel, c.esperado.nivel) << c.nivel << " " << c.exp;
        EXPECT_EQ(s.exp, c.esperado.exp) << c.nivel << " " << c.exp;
        EXPECT_EQ(s.niveles, c.esperado.niveles) << c.nivel << " " << c.exp;
    }
}

TEST(PaseDeBatallaSo, TheBadgeCountsExactlyTheUnclaimedRewardsOfReachedLevels) {
    PaseDeBatallaSo pase;
    pase.listaPaseDeBatallaGratis.resize(10);
    pase.listaPaseDeBatallaComprada.resize(10);
    struct Caso {
        int nivel;
        std::vector<int> gratisReclamados, pagoReclamados;
        int esperado;
    };
    const Caso casos[] = {
        {1, {}, {}, 2},  // a fresh game: both rewards of level 1
        {3, {0}, {1}, 4}, {3, {0, 1, 2}, {0, 1, 2}, 0},
        {2, {5}, {}, 4},   // a claimed flag beyond the reached levels does not count
        {40, {}, {}, 20},  // a stored level above the ladder counts the levels that exist
    };
    for (const Caso& c : casos) {
        Juego1::Data2 d;
        d.Nivel() = c.nivel;
        d.ProductosReclamados() = Juego1::ProductosReclamados{std::vector<bool>(10), std::vector<bool>(10)};
        for (int i : c.gratisReclamados)
            d.ProductosReclamados()->productosReclamadosGratis[static_cast<size_t>(i)] = true;
        for (int i : c.pagoReclamados)
            d.ProductosReclamados()->productosReclamadosPago[static_cast<size_t>(i)] = true;
        EXPECT_EQ(pase.CantidadAReclamar(d), c.esperado) << "level " << c.nivel;
    }
}

TEST(HudPaseDeBatalla, OneFillLastsASecondUntilSeveralLevelsShareIt) {
    EXPECT_FLOAT_EQ(Juego1::HudPaseDeBatalla::DuracionLlenado(0), 1.f);
    EXPECT_FLOAT_EQ(Juego1::HudPaseDeBatalla::DuracionLlenado(1), 1.f);
    EXPECT_FLOAT_EQ(Juego1::HudPaseDeBatalla::DuracionLlenado(2), 0.4f);
    EXPECT_FLOAT_EQ(Juego1::HudPaseDeBatalla::DuracionLlenado(3), 2.f / 6.f);
}

}  // namespace
