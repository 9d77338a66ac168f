/*
 * Runs the shot search on invented levels whose outcome is a plain function of angle, pull and
 * tap, so the right answer is known without playing any physics. The search hands over sequences
 * in batches and gets one outcome for each, in the same order. The tests then look at the
 * sequences it kept, its scores and progress, and the summary line made from the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "editor/Busqueda.h"

namespace {

using editor::Opciones;
using editor::ResultadoTiros;

// A stand-in level: `juzgar` tells each sequence's outcome; every call is counted.
struct Falso {
    std::function<ResultadoTiros(const Opciones&)> juzgar;
    int llamadas = 0;
    // The returned function keeps a pointer to this object, so the Falso must outlive the search
    // that calls it. llamadas counts batches, not sequences: a batch of 168 adds one.
    editor::Evaluar Evaluar() {
        return [this](const std::vector<Opciones>& v) {
            ++llamadas;
            std::vector<ResultadoTiros> r;
            for (const Opciones& s : v) r.push_back(juzgar(s));
            return r;
        };
    }
};

bool Cerca(double x, double centro, double ancho) {
    return std::abs(x - centro) <= ancho;
}

TEST(Busqueda, FindsARobustWinInsideANarrowWindowAndStopsAtThreeStars) {
    // Wins only near 42° and 2.35 pull, off the grid; three stars in the middle of it.
    Falso f{[](const Opciones& s) {
        // The win covers 40.8° to 43.2° with a pull from 2.30 to 2.40. The wider band below, 38°
        // to 46°, scores a kill without a win, so a grid point that misses the win can still stand
        // out from the rest.
        const bool gana = Cerca(s[0].angulo, 42, 1.2) && Cerca(s[0].tiron, 2.35, 0.05);
        const bool centro = Cerca(s[0].angulo, 42, 0.6) && Cerca(s[0].tiron, 2.35, 0.03);
        const bool cerca = Cerca(s[0].angulo, 42, 4) && Cerca(s[0].tiron, 2.35, 0.1);  // a kill shows the way
        return ResultadoTiros{gana, gana || cerca, gana ? (centro ? 60000 : 30000) : 0};
    }};
    editor::ParametrosBusqueda p;
    // Three characters are queued though one shot can win, so a winning sequence of size 1 shows
    // that the search did not go deeper than it had to.
    p.cola = {0, 0, 0};
    std::vector<double> avance;
    p.progreso = [&](double x) { avance.push_back(x); };
    const auto r = editor::Buscar(f.Evaluar(), p);
    ASSERT_TRUE(r.Probado());
    EXPECT_EQ(r.ganadora->size(), 1u);
    EXPECT_TRUE(r.ganadoraRobusta);
    EXPECT_TRUE(r.tresRobusta);
    EXPECT_EQ(r.puntosTres, 60000);
    EXPECT_EQ(r.mejorPuntos, 60000);
    EXPECT_EQ((*r.tresEstrellas)[0].t, editor::kPrimerTiro);
    // One depth was enough: the grid, its refinement and the robustness checks.
    EXPECT_EQ(r.grid, 14 * 12);
    // Progress may not step back, and it must end at exactly 1 even though two queued characters
    // were left unused.
    EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));
    EXPECT_EQ(avance.back(), 1.0);
}

TEST(Busqueda, CarriesTheBestPartialSequencesToTheNextCharacter) {
    // The first shot must kill (near 20°), the second one wins anywhere high; a tapped character second.
    Falso f{[](const Opciones& s) {
        const bool primero = Cerca(s[0].angulo, 20, 3);
        // The size is tested first because sequences of one shot are judged too, and s[1] would
        // not exist for them.
        const bool gana = s.size() == 2 && primero && s[1].angulo >= 50 && s[1].toque.has_value();
        // The flags are added as numbers: a good first shot gives 1 kill and 5000 points, a win 2
        // kills and 55000, anything else nothing. That partial score is what sets a good opening
        // apart before any sequence wins.
        return ResultadoTiros{gana, primero + gana, gana ? 55000 : primero * 5000};
    }};
    editor::ParametrosBusqueda p;
    p.cola = {0, 4};
    const auto r = editor::Buscar(f.Evaluar(), p);
    ASSERT_TRUE(r.Probado());
    ASSERT_EQ(r.ganadora->size(), 2u);
    EXPECT_EQ((*r.ganadora)[1].t, editor::kPrimerTiro + editor::kEntreTiros);
    EXPECT_TRUE((*r.ganadora)[1].toque.has_value());
    // A single shot wins nowhere, yet it kills from 17° to 23°, so the first rate is exactly zero
    // and the second is above it.
    EXPECT_EQ(r.firstShotWins, 0.0);
    EXPECT_GT(r.firstShotKills, 0.0);
}

TEST(Busqueda, ALevelNothingWinsIsNotWinnableAndAWinBelowThreeStarsSaysSo) {
    Falso nunca{[](const Opciones&) { return ResultadoTiros{}; }};
    editor::ParametrosBusqueda p;
    p.cola = {0, 0};
    const auto r = editor::Buscar(nunca.Evaluar(), p);
    EXPECT_FALSE(r.ganadora);
    EXPECT_FALSE(r.Probado());
    EXPECT_NE(editor::LineaResultado(r, p.cola).find("\"result\":\"not winnable\""), std::string::npos);

    // Any first angle above 30° wins, but 20000 points are too few for three stars, so one
    // sequence is filled and the other stays empty.
    Falso bajo{[](const Opciones& s) { return ResultadoTiros{s[0].angulo > 30, 1, 20000}; }};
    const auto b = editor::Buscar(bajo.Evaluar(), p);
    EXPECT_TRUE(b.ganadora);
    EXPECT_FALSE(b.tresEstrellas);
    EXPECT_NE(editor::LineaResultado(b, p.cola).find("\"result\":\"no three stars\""), std::string::npos);
}

TEST(Busqueda, CancelStopsBeforeTheNextRoundAndReportsNothing) {
    std::atomic<bool> cancelar{false};
    Falso f{[&](const Opciones&) {
        cancelar = true;  // the player presses cancel while the first round plays
        return ResultadoTiros{};
    }};
    editor::ParametrosBusqueda p;
    p.cola = {0, 0, 0};
    // Only the address is handed over, so the flag must live until Buscar returns.
    p.cancelar = &cancelar;
    const auto r = editor::Buscar(f.Evaluar(), p);
    EXPECT_TRUE(r.cancelada);
    EXPECT_FALSE(r.ganadora);
    // The batch in which the flag was raised runs to its end, and no second one starts.
    EXPECT_EQ(f.llamadas, 1);
}

}  // namespace
