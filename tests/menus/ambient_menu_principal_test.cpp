/*
 * Checks that the phase advance adds its step and wraps around the period: with a period of 10,
 * 9.5 plus 1 gives 0.5.
 */
#include <gtest/gtest.h>

#include "menus/AmbientMenuPrincipal.h"

namespace {

TEST(AmbientMenuPrincipal, ThePhaseWrapsIntoItsPeriod) {
    using Juego1::AmbientMenuPrincipal;
    struct Caso {
        float fase, delta, esperado;
    };
    for (const Caso c : {Caso{0, 1.5f, 1.5f}, Caso{9.5f, 1, 0.5f}, Caso{9, 21, 0}, Caso{2, 0, 2}})
        EXPECT_NEAR(AmbientMenuPrincipal::Avanzar(c.fase, c.delta, 10), c.esperado, 1e-5f)
            << c.fase << "+" << c.delta;
    EXPECT_EQ(AmbientMenuPrincipal::Avanzar(3, 1, 0), 0);  // no period: no phase
}

}  // namespace
