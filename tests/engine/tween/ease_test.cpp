#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        EXPECT_EQ(engine::EaseValue(ease, 0.f), 0.f);
        EXPECT_EQ(engine::EaseValue(ease, 1.f), 1.f);
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(engine::EaseValue(ease, 2.f), 1.f);
        // A wrong half of an in/out curve, or a wrong constant, shows as a jump between close samples.
        float previous = 0.f;
        for (int s = 1; s <= 1000; ++s) {
            const float v = engine::EaseValue(ease, static_cast<float>(s) / 1000.f);
            ASSERT_LT(std::fabs(v - previous), 0.05f) << "at t = " << s / 1000.f;
            previous = v;
        }
    }
}

TEST(Ease, DefaultIsOutQuadAndNamesRoundTrip) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(engine::ParseEase("outquad"), std::nullopt);
    EXPECT_EQ(engine::ParseEase(""), std::nullopt);
}

}  // namespace
