#pragma once
// Shared set-up for the rendering and UI tests: a clean world and loop, a headless display of a
// chosen size, and the sprite cache emptied afterwards.

#include <gtest/gtest.h>

#include <string>

#include "engine/Display.h"
#include "engine/Loop.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/World.h"

class RenderTest : public ::testing::Test {
protected:
    void OpenScreen(int width, int height) {
        std::string error;
        ASSERT_TRUE(engine::Display::OpenHeadless(width, height, &error)) << error;
    }
    void SetUp() override {
        engine::World::Get().Clear();
        engine::Loop::Get().Reset();
        engine::Time::Reset();
    }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::Loop::Get().Reset();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }
    static std::string Fixture(const char* name) { return std::string(RESORTERA_TEST_DIR) + "/engine/fixtures/" + name; }
    static std::string OutFile(const char* name) { return ::testing::TempDir() + name; }
    static void Frame(float dt = 1.f / 60.f) { engine::Loop::Get().RunFrame(dt); }
};
