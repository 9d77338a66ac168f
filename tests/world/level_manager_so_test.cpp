/*
 * Checks both sides of each map border: level 41 is still map 0, level 42 starts map 1.
 */
#include <gtest/gtest.h>

#include "world/LevelManagerSO.h"

TEST(LevelManagerSO, LevelsBelongToMapsOf42) {
    using Juego1::LevelManagerSO;
    const struct { int nivel, mapa; } casos[] = {{0, 0}, {41, 0}, {42, 1}, {83, 1}, {84, 2}};
    for (const auto& c : casos)
        EXPECT_EQ(LevelManagerSO::MapaDeNivel(c.nivel), c.mapa) << "level " << c.nivel;
}
