/*
 * Checks that a level's score falls into one of three bands and that the band alone sets its
 * stars, coins and experience.
 */
#include <gtest/gtest.h>

#include "economy/BandasScore.h"

namespace {

using Juego1::BandasScore;

// Both limits are tried from each side: 39999 still gives 1 star, 1 coin and 7 experience, while
// 40000 gives 2, 3 and 15. A score of 0 still earns the lowest band.
TEST(BandasScore, LimitsAreInclusive) {
    struct Caso {
        int score, estrellas, coins, experiencia;
    };
    const Caso casos[] = {
        {0, 1, 1, 7},      {12000, 1, 1, 7},  {39999, 1, 1, 7},  {40000, 2, 3, 15},
        {43332, 2, 3, 15}, {49999, 2, 3, 15}, {50000, 3, 6, 25}, {51999, 3, 6, 25},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BandasScore::Estrellas(c.score), c.estrellas) << c.score;
        EXPECT_EQ(BandasScore::Coins(c.score), c.coins) << c.score;
        EXPECT_EQ(BandasScore::Experiencia(c.score), c.experiencia) << c.score;
    }
}

}  // namespace
