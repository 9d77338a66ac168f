/*
 * Checks how a level gets one of its map's looks. VarianteDeLugar turns a place and a number of
 * variants into an index, and EnVariante turns an index into a full background record with that
 * variant's values laid over the base. Neither needs an engine or a world.
 */
#include "world/FondosSpritesSO.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Juego1::VarianteDeLugar;

TEST(FondosSpritesSO, ConsecutiveLevelsNeverShareAVariantAndTheOrderChangesAlongTheMap) {
    for (const int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        std::set<int> vistas;
        for (int lugar = 0; lugar < 42; ++lugar) {
            const int v = VarianteDeLugar(lugar, n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            vistas.insert(v);
            if (lugar > 0) {
                EXPECT_NE(v, VarianteDeLugar(lugar - 1, n)) << lugar;
            }
        }
        // All n variants have to turn up within the 42 places.
        EXPECT_EQ(vistas.size(), static_cast<std::size_t>(n));
        // Not one fixed round: the second run of levels starts on another variant than the first.
        EXPECT_NE(VarianteDeLugar(n, n), VarianteDeLugar(0, n));
    }
    for (const int lugar : {0, 1, 41}) EXPECT_EQ(VarianteDeLugar(lugar, 1), 0);
}

TEST(FondosSpritesSO, AVariantReplacesPictureWeatherAndTintAndKeepsTheRest) {
    Juego1::FondosSpritesSO f;
    f.fondos = "a.svg";
    f.grass = "cesped.svg";
    f.posicionY = -3.3f;
    f._spriteParticula = "hoja.svg";
    Juego1::VarianteFondo noche;
    noche.nombre = "noche";
    noche.fondos = "a_noche.svg";
    noche.tipoDeParticulas = Juego1::TipoDeParticulas::ParticulaLluvia;
    noche.tinte = {0.5f, 0.5f, 0.8f, 1};
    f.variantes = {noche};
    // The base look counts as well, so one added entry makes two and index 1 means variantes[0].
    ASSERT_EQ(f.Variantes(), 2);

    const Juego1::FondosSpritesSO v = f.EnVariante(1);
    EXPECT_EQ(v.fondos, "a_noche.svg");
    EXPECT_EQ(v.tipoDeParticulas, Juego1::TipoDeParticulas::ParticulaLluvia);
    EXPECT_EQ(v.tinte.b, 0.8f);
    EXPECT_EQ(v.grass, "cesped.svg");
    EXPECT_EQ(v.posicionY, -3.3f);
    // Index 0 is the base look, and indices past either end fall back to it.
    for (const int fuera : {0, 2, -1}) {
        SCOPED_TRACE(fuera);
        EXPECT_EQ(f.EnVariante(fuera).fondos, "a.svg");
        EXPECT_EQ(f.EnVariante(fuera).tinte.b, 1.f);
    }
}

}  // namespace
