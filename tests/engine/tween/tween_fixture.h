#pragma once
// Shared by the tween tests: a clean world, loop and clock with the tween update installed, and frames of
// 0.125 s so that times add up exactly in float.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

class TweenFixture : public testing_support::EngineFixture {
  protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::Seed(7);
        engine::Tweens::Install();
    }

    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Loop::Get().RunFrame(dt);
    }
    static engine::GameObject& Make(const char* name) { return engine::World::Get().CreateObject(name); }
    static float X(engine::GameObject& o) { return o.transform().LocalPosition().x; }
    static void SetX(engine::GameObject& o, float x) { o.transform().SetLocalPosition({x, 0, 0}); }
};
