#pragma once
// Every test that touches the engine's process-wide state starts and ends from a clean slate.

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() {
        engine::World::Get().Clear();
        engine::Loop::Get().Reset();
        engine::Time::Reset();
    }
    // Runs n frames of 1/60 s (the headless frame time).
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Loop::Get().RunFrame(dt);
    }
};

}  // namespace testing_support
