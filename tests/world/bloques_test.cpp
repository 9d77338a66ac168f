/*
 * Checks two pure rules at values on and just beside their bounds, without building a scene: what
 * a contact does to a block, and whether a contact kills.
 */
#include <gtest/gtest.h>

#include "world/Bloques.h"
#include "world/Enemy.h"

namespace {

using Juego1::ReaccionContacto;

// One contact of squared relative speed s on a movable block of threshold 50.
TEST(ReaccionContacto, EachRuleStartsJustAboveItsBoundExceptTheSoundAt25) {
    struct Caso {
        float s;
        bool romper, dano, junta, sonido;
    };
    // The values sit around the bounds 0.5, 9, 25 and 50. At 50.01 breaking takes the place of the
    // damaged look, so dano turns false again while the joint and the sound stay true.
    const Caso casos[] = {
        {0.3f, false, false, false, false}, {0.5f, false, false, false, false},
        {0.51f, false, false, true, false}, {9.f, false, false, true, false},
        {9.01f, false, true, true, false},  {24.99f, false, true, true, false},
        {25.f, false, true, true, true},    {30.f, false, true, true, true},
        {50.f, false, true, true, true},    {50.01f, true, false, true, true},
    };
    for (const Caso& c : casos) {
        const auto r = ReaccionContacto(c.s, 50.f);
        EXPECT_EQ(r.romper, c.romper) << c.s;
        EXPECT_EQ(r.mostrarDano, c.dano) << c.s;
        EXPECT_EQ(r.soltarJunta, c.junta) << c.s;
        EXPECT_EQ(r.sonidoImpacto, c.sonido) << c.s;
    }
}

TEST(ContactoMata, OnlyAbove7) {
    // The bound itself does not kill; the comparison is strict.
    EXPECT_FALSE(Juego1::ContactoMata(7.f));
    EXPECT_TRUE(Juego1::ContactoMata(7.01f));
}

}  // namespace
