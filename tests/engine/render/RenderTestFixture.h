#pragma once
// Set-up shared by the rendering and UI tests: the engine's clean slate plus a headless display of a
// chosen size, closed (and the sprite cache emptied) afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"

class RenderTest : public testing_support::EngineFixture {
  protected:
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }
    static void OpenScreen(int width, int height) {
        const engine::Result<> opened = engine::Display::OpenHeadless(width, height);
        ASSERT_TRUE(opened) << opened.error;
    }
    static std::string Fixture(const char* name) {
        return std::string(RESORTERA_TEST_DIR) + "/engine/render/fixtures/" + name;
    }
    // Per test, so tests running in parallel processes never share a file.
    static std::string OutFile(const std::string& name) {
        return ::testing::TempDir() + "resortera_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    }

    // Draws the current state and reads it back.
    static engine::ImageRGBA Shot(const std::string& name) {
        engine::ImageRGBA img;
        const std::string path = OutFile(name);
        EXPECT_TRUE(engine::Renderer::CaptureFrame(path));
        EXPECT_TRUE(engine::ReadImageFile(path, img));
        return img;
    }

    static bool Near(engine::Color a, engine::Color b, float tol = 0.03f) {
        return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
    }
    static ::testing::AssertionResult PixelIs(const engine::ImageRGBA& img, int x, int y, engine::Color want,
                                              float tol = 0.03f) {
        const engine::Color c = img.At(x, y);
        if (Near(c, want, tol)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is (" << c.r << "," << c.g << "," << c.b << "), want ("
               << want.r << "," << want.g << "," << want.b << ")";
    }
};
