/*
 * Pins down the edge cases of the array and vector helpers: unequal lengths, vectors of bool and a
 * zero vector.
 */
#include "core/Variables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Juego1::Variables;

TEST(Variables, AsignarArrayCopiesTheCommonPrefixOnly) {
    std::vector<int> current(8, -1);
    Variables::AsignarArray(current, std::vector<int>{0, 1, 2, 3, 4});
    EXPECT_EQ(current, (std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1}));

    // Ten values for eight slots: 18 and 19 are dropped and the target does not grow.
    Variables::AsignarArray(current, std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    EXPECT_EQ(current, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));

    std::vector<bool> flags(3, false);
    Variables::AsignarArray(flags, std::vector<bool>{true});
    EXPECT_EQ(flags, (std::vector<bool>{true, false, false}));
    Variables::Init(flags, true);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, true}));
}

TEST(Variables, CustomNormalizeHasUnitLengthAndNoZeroGuard) {
    // The length of (3, -4) is 5, which gives 0.6 and -0.8.
    const engine::Vec2 v = Variables::CustomNormalize({3.f, -4.f});
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, -0.8f);
    // Zero divided by a zero length is NaN.
    EXPECT_TRUE(std::isnan(Variables::CustomNormalize({0.f, 0.f}).x));
}

}  // namespace
