/*
 * Checks how particle settings turn into live particles and drawn pixels by stepping simulated
 * time and reading the count or a screenshot. Apart from the table-driven test, each test adjusts
 * a one-shot burst preset, puts it on a new object in the shared World and advances it with
 * Frames. Expected numbers rest on 60 frames to the second, so changing that step would shift
 * nearly every count here.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public RenderTest {
  protected:
    // Emission comes from one burst at time 0, since the rate is zero. The 10 s lifetime outlasts
    // these short runs, so a falling count means clearing, unless a test shortens the lifetime.
    static ParticleSettings Burst(int count) {
        ParticleSettings s;
        s.rateOverTime = 0.f;
        s.bursts = {{0.f, count}};
        s.looping = false;
        s.duration = 1.f;
        s.startLifetime = 10.f;
        return s;
    }
    // The World holds the object, so the returned reference is good only until that object is
    // destroyed.
    static ParticleSystem& Make(ParticleSettings s) {
        return World::Get().CreateObject("Effect").AddComponent<ParticleSystem>(std::move(s));
    }
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsBurstsAndRateAsConfigured) {
    struct Case {
        const char* what;
        std::vector<ParticleBurst> bursts;
        float rate, duration;
        bool looping;
        int maxParticles, frames, expected;
    };
    // Frames convert to seconds at 60 per second: the 0.8 s burst falls at frame 48, so 30 frames
    // give 5 particles and 50 give 5 + 7 = 12. A rate of 30 over a 0.5 s one-shot stops at 15,
    // however long it runs on.
    const Case cases[] = {
        {"burst at start", {{0.f, 12}}, 0.f, 1.f, false, 100, 30, 12},
        {"two bursts, the second not reached yet", {{0.f, 5}, {0.8f, 7}}, 0.f, 1.f, false, 100, 30, 5},
        {"two bursts, both reached", {{0.f, 5}, {0.8f, 7}}, 0.f, 1.f, false, 100, 50, 12},
        {"looping burst once per cycle", {{0.f, 4}}, 0.f, 0.5f, true, 100, 61, 12},  // t = 0, 0.5, 1.0
        {"rate over one second", {}, 30.f, 5.f, true, 100, 60, 30},
        {"rate stops with a one-shot cycle", {}, 30.f, 0.5f, false, 100, 90, 15},
        {"capacity caps a burst", {{0.f, 500}}, 0.f, 1.f, false, 50, 5, 50},
    };
    for (const Case& c : cases) {
        ParticleSettings s;
        s.bursts = c.bursts;
        s.rateOverTime = c.rate;
        s.duration = c.duration;
        s.looping = c.looping;
        s.maxParticles = c.maxParticles;
        // The longest case lasts 90 frames, or 1.5 s, so no particle expires and the count equals
        // the number emitted.
        s.startLifetime = 100.f;
        ParticleSystem& ps = Make(s);
        Frames(c.frames);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.what;
        World::Get().DestroyImmediate(ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClearsAndActivationPlaysAgain) {
    ParticleSystem& ps = Make(Burst(8));
    Frames(2);
    ASSERT_EQ(ps.ParticleCount(), 8);
    ps.gameObject().SetActive(false);
    // Read with no frame in between, so SetActive itself has to do the clearing.
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.gameObject().SetActive(true);  // play on activation: from the beginning, the burst again
    EXPECT_TRUE(ps.IsPlaying());
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSettings s = Burst(6);
    // Lifetimes lie between 0.4 and 0.5 s, so all six outlive frame 20 and none reaches frame 40.
    s.startLifetime = {0.4f, 0.5f};
    ParticleSystem& ps = Make(s);
    Frames(20);  // 0.33 s
    EXPECT_EQ(ps.ParticleCount(), 6);
    Frames(20);  // 0.67 s: past every lifetime, and the one-shot cycle is over at 1 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    // 70 frames make 1.17 s, past the 1 s cycle.
    Frames(30);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingEmitsUntilPlay) {
    ParticleSettings s = Burst(3);
    s.playOnAwake = false;
    ParticleSystem& ps = Make(s);
    Frames(5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DrawsTheTextureSheetSpriteInTheStartColour) {
    OpenScreen(320, 180);
    GameObject& camObj = World::Get().CreateObject("Camera");
    camObj.transform().SetPosition({0, 0, -10});
    camObj.AddComponent<Camera>().SetBackgroundColor({0, 0, 0, 1});
    ParticleSettings s = Burst(1);
    // No speed and a zero-sized box pin the particle to the origin, which lands on pixel (160,
    // 90).
    s.startSpeed = 0.f;
    s.startSize = 2.f;
    s.shape = ParticleShape::Box;
    s.boxSize = {0.f, 0.f};
    ParticleSystem& ps = Make(s);
    ps.SetSprite(Sprite::Load(Fixture("red_square.svg")));
    Frames(1);
    ImageRGBA img = Shot("particles_red.png");
    EXPECT_TRUE(PixelIs(img, 160, 90, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 160 + 12, 90 + 12, {1, 0, 0, 1}));  // 2 units = 31 px across
    EXPECT_TRUE(PixelIs(img, 160 + 20, 90, {0, 0, 0, 1}));
    // Swapping the sheet's first sprite (a block's debris takes the block's look) changes the drawing.
    ps.SetSprite(Sprite::Load(Fixture("white_square.svg")));
    // Both colours match, so the pixel is green whichever one the particle takes.
    ps.settings().startColor = ps.settings().startColor2 = {0, 1, 0, 1};
    // The first particle lives 10 s and would still be there in red, so it is dropped before the
    // burst is played again.
    ps.Clear();
    ps.Play();
    Frames(1);
    img = Shot("particles_green.png");
    EXPECT_TRUE(PixelIs(img, 160, 90, {0, 1, 0, 1}));
}

// A headless run that draws only its scheduled capture simulates particles up to that frame, so the
// capture shows what it always did, and not after it; the promise ends with the display.
TEST_F(ParticleSystemTest, WithOnlyACaptureToDrawParticlesRunUntilItAndThenRest) {
    OpenScreen(64, 36);
    Renderer::Install();
    Renderer::CaptureAt(OutFile("capture.png"), 0.25);
    Renderer::DrawOnlyScheduledCaptures();
    ParticleSettings s = Burst(0);
    s.bursts.clear();
    s.rateOverTime = 60.f;  // one a frame
    s.duration = 5.f;
    ParticleSystem& ps = Make(s);
    // Ten frames are 0.17 s, short of the capture at 0.25 s, which falls around frame 15.
    Frames(10);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_FALSE(Renderer::NothingWillBeDrawn());
    Frames(10);
    ASSERT_TRUE(Renderer::CaptureTaken());
    const int atCapture = ps.ParticleCount();
    EXPECT_GE(atCapture, 15);
    EXPECT_TRUE(Renderer::NothingWillBeDrawn());
    Frames(30);
    // The 5 s cycle and 10 s lifetime are far from over, so an unchanged count means the
    // simulation rested.
    EXPECT_EQ(ps.ParticleCount(), atCapture);
    Display::Close();
    OpenScreen(64, 36);
    EXPECT_FALSE(Renderer::NothingWillBeDrawn());
    Frames(1);
    // Exactly one more: the 30 rested frames are not caught up.
    EXPECT_EQ(ps.ParticleCount(), atCapture + 1);
}
