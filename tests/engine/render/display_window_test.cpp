// The window's size and full screen: fitted to the display, F11, and the listeners that hear of a
// resize (SDL's dummy video driver stands in for a 1024x768 screen).

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "support/EngineFixture.h"

namespace {

using engine::Display;

TEST(DisplayFit, TheLargestAreaOfTheShapeOrTheWantedSizeShrunkIntoTheBounds) {
    struct Caso {
        int boundsW, boundsH, wantW, wantH, w, h;
    };
    const Caso casos[] = {
        {1280, 1024, 0, 0, 1280, 720},       // a 5:4 screen: full width
        {2560, 1080, 0, 0, 1920, 1080},      // an ultra-wide one: full height
        {1024, 768, 800, 600, 800, 600},     // a stored size that fits is kept
        {1024, 768, 2000, 1000, 1024, 512},  // one from a larger screen shrinks, keeping its shape
    };
    for (const Caso& c : casos) {
        int w = c.wantW, h = c.wantH;
        Display::FitInside(c.boundsW, c.boundsH, 16.f / 9.f, w, h);
        EXPECT_EQ(w, c.w) << c.boundsW << "x" << c.boundsH;
        EXPECT_EQ(h, c.h) << c.boundsW << "x" << c.boundsH;
    }
}

class DisplayWindow : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        engine::WindowSettings w;
        w.vsync = false;
        const engine::Result<> opened = Display::OpenWindow(w);
        ASSERT_TRUE(opened) << opened.error;
        Display::PumpEvents();
        escucha = Display::AddWindowListener([this](bool redimensionada) {
            ++avisos;
            if (redimensionada) ++redimensiones;
        });
    }
    void TearDown() override {
        Display::RemoveListener(escucha);
        Display::Close();
        EngineFixture::TearDown();
    }
    static void Tecla(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = Display::WindowId();
        e.key.keysym.sym = k;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Display::PumpEvents();
    }

    int escucha = 0;
    int avisos = 0;
    int redimensiones = 0;
};

TEST_F(DisplayWindow, OpensAtTheLargest16By9AreaOfTheDisplay) {
    int w = 0, h = 0;
    Display::WindowSize(w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 576);
    EXPECT_FALSE(Display::FullScreen());
}

TEST_F(DisplayWindow, F11SwitchesFullScreenBothWaysAndTellsTheListeners) {
    Tecla(SDLK_F11);
    EXPECT_TRUE(Display::FullScreen());
    EXPECT_GE(avisos, 1);
    const int antes = avisos;
    Tecla(SDLK_a);  // another key changes nothing
    EXPECT_TRUE(Display::FullScreen());
    Tecla(SDLK_F11);
    EXPECT_FALSE(Display::FullScreen());
    EXPECT_GT(avisos, antes);
}

TEST_F(DisplayWindow, AResizeIsHeardWithTheNewSize) {
    SDL_SetWindowSize(SDL_GetWindowFromID(Display::WindowId()), 800, 450);
    Display::PumpEvents();
    EXPECT_GE(redimensiones, 1);
    int w = 0, h = 0;
    Display::WindowSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 450);
}

}  // namespace
