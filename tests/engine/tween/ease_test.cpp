/*
 * Checks the easing curves in three ways: end values and smoothness for every curve, known values
 * at two inputs, and names that parse back to the same curve. The loops cast 0 to kEaseCount - 1
 * to the enum, so they rely on its values being contiguous from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasNoJumps) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        // Exact equality is intended, so that a finished tween lands on its target without a
        // rounding residue. Inputs outside 0 to 1 must give the nearer end value.
        EXPECT_EQ(engine::EaseValue(ease, 0.f), 0.f);
        EXPECT_EQ(engine::EaseValue(ease, 1.f), 1.f);
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(engine::EaseValue(ease, 2.f), 1.f);
        // A wrong half of an in/out curve, or a wrong constant, shows as a jump between close samples.
        float previous = 0.f;
        // Steps of 0.001 with a limit of 0.05 allow slopes up to about 50, so steep curves pass
        // while a break does not. A failure ends the whole test, leaving later curves unchecked.
        for (int s = 1; s <= 1000; ++s) {
            const float v = engine::EaseValue(ease, static_cast<float>(s) / 1000.f);
            ASSERT_LT(std::fabs(v - previous), 0.05f) << "at t = " << s / 1000.f;
            previous = v;
        }
    }
}

// Each curve's value at a quarter and at half way. The midpoint tells a wrong power or constant in the
// in and out curves; every in/out curve passes 0.5 there, so the quarter tells theirs.
TEST(Ease, EachCurveAtItsQuarterAndMidpoint) {
    struct Case {
        Ease ease;
        float quarter, half;
    };
    // An out curve is its in curve turned round, so at half way the two add up to 1: InQuad 0.25
    // and OutQuad 0.75. Back and Elastic leave the 0 to 1 range, as in -0.0877 and 1.0877, so
    // clamping the output would break them.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 0.07612047f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuart, 0.00390625f, 0.0625f},
        {Ease::OutQuart, 0.6835938f, 0.9375f},
        {Ease::InOutQuart, 0.03125f, 0.5f},
        {Ease::InQuint, 0.0009765625f, 0.03125f},
        {Ease::OutQuint, 0.7626953f, 0.96875f},
        {Ease::InOutQuint, 0.015625f, 0.5f},
        {Ease::InExpo, 0.005524272f, 0.03125f},
        {Ease::OutExpo, 0.8232233f, 0.96875f},
        {Ease::InOutExpo, 0.015625f, 0.5f},
        {Ease::InCirc, 0.03175416f, 0.1339746f},
        {Ease::OutCirc, 0.6614378f, 0.8660254f},
        {Ease::InOutCirc, 0.0669873f, 0.5f},
        {Ease::InBack, -0.06413656f, -0.0876975f},
        {Ease::OutBack, 0.8174097f, 1.087697f},
        {Ease::InOutBack, -0.09968184f, 0.5f},
        {Ease::InElastic, -0.005524272f, -0.015625f},
        {Ease::OutElastic, 0.9116117f, 1.015625f},
        {Ease::InOutElastic, 0.01196944f, 0.5f},
        {Ease::InBounce, 0.02734375f, 0.234375f},
        {Ease::OutBounce, 0.4726562f, 0.765625f},
        {Ease::InOutBounce, 0.1171875f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(Ease, DefaultIsOutQuadAndNamesRoundTrip) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        // ParseEase gives an optional, and this comparison holds only if it has a value and that
        // value matches.
        EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
    }
    // Unrecognised text, including a name in the wrong case, gives an empty optional instead of
    // falling back to the default curve.
    EXPECT_EQ(engine::ParseEase("outquad"), std::nullopt);
    EXPECT_EQ(engine::ParseEase(""), std::nullopt);
}

}  // namespace
