/*
 * Steps the clock by hand through two half-second frames, the second at scale zero, where real
 * time advances and game time does not.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using TimeTest = testing_support::EngineFixture;

TEST_F(TimeTest, ScaledClockStandsStillAtScaleZero) {
    engine::Time::BeginFrame(0.5f);
    engine::Time::SetTimeScale(0.f);
    engine::Time::BeginFrame(0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::ScaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), 1.0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.f);
}
