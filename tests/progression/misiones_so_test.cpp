#include <gtest/gtest.h>

#include "progression/MisionesSo.h"

namespace {

// A report counts for its requirement only while the level's tallies cover it and the ids agree.
TEST(MisionesSo, MisionSumarCountsOnlyAMatchingRequirementOfTheLevelBeingPlayed) {
    Juego1::MisionesSo m;
    m.misionesRequisitos.resize(3);
    m.misionesRequisitos[0].id = 10;
    m.misionesRequisitos[1].id = 11;
    m.misionesRequisitos[2].id = 12;
    m.MisionSumar(1, 11);  // outside the game scene: no tallies yet
    EXPECT_TRUE(m._datos.empty());

    m._length = 3;
    m._datos.assign(3, 0);
    struct Caso {
        int index, id;
    };
    for (const Caso c : {Caso{1, 11}, Caso{1, 11}, Caso{2, 11}, Caso{3, 12}, Caso{-1, 10}, Caso{0, 10}})
        m.MisionSumar(c.index, c.id);
    EXPECT_EQ(m._datos, (std::vector<int>{1, 2, 0}));
}

}  // namespace
