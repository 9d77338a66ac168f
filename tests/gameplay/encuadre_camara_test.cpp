#include <gtest/gtest.h>

#include "gameplay/AspectUtility.h"
#include "gameplay/EncuadreCamara.h"

namespace {

using Juego1::EncuadreCamara;

TEST(EncuadreCamara, HeightFollowsTheFieldOfView) {
    EXPECT_FLOAT_EQ(EncuadreCamara::Altura(100.f, -3.f, 1.5f), -3.f);
    EXPECT_FLOAT_EQ(EncuadreCamara::Altura(118.f, -3.f, 1.5f), 1.5f);
    // The slope is 4.5 / 18 = 0.25 per degree, so the height crosses zero at 112: fov 104 gives
    // -2.
    for (float fov : {100.f, 104.f, 110.f, 117.5f})
        EXPECT_NEAR(EncuadreCamara::Altura(fov, -3.f, 1.5f), (fov - 112.f) * 0.25f, 1e-5f);
}

// The lens rises above its rig until the ground sits in the view's bottom band, and never sinks below
// the rig when the rig already stands high enough.
TEST(EncuadreCamara, TheLensOnlyEverRisesAboveItsRig) {
    const float suelo = -3.f, media = 10.f;  // ground band centre: -3 + 10 * 0.54 = 2.4
    const struct { float rig, lente; } casos[] = {{-5.f, 7.4f}, {2.4f, 0.f}, {6.f, 0.f}};
    for (const auto& c : casos)
        EXPECT_NEAR(EncuadreCamara::ElevacionLente(suelo, media, c.rig), c.lente, 1e-5f) << c.rig;
}

TEST(EncuadreCamara, SmoothingApproachesWithoutOvershootAndSettles) {
    float x = 0.f, v = 0.f;
    float previo = x;
    for (int i = 0; i < 300; ++i) {
        x = EncuadreCamara::SuavizadoCritico(x, 10.f, v, 0.5f, 1.f / 60.f);
        EXPECT_GE(x, previo);
        EXPECT_LE(x, 10.f);
        previo = x;
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
    // After one smoothing time it has covered most of the way, as a critically damped spring does.
    float y = 0.f, w = 0.f;
    for (int i = 0; i < 30; ++i) y = EncuadreCamara::SuavizadoCritico(y, 10.f, w, 0.5f, 1.f / 60.f);
    EXPECT_GT(y, 5.f);
    EXPECT_LT(y, 9.9f);
}

TEST(AspectUtility, ViewportByDisplayShape) {
    struct Caso {
        int w, h;
        float x, ancho;
    };
    // For 1920x1200 the width is (16/9) / 1.6 = 1.1111, centred by x = (1 - 1.1111) / 2 = -0.0556.
    // The wider 2400x1080 and the squarer 1280x1024 both keep the full view.
    for (Caso c :
         {Caso{1920, 1080, 0.f, 1.f}, Caso{2400, 1080, 0.f, 1.f}, Caso{1920, 1200, -0.0555556f, 1.1111111f},
          Caso{1000, 600, -0.0333333f, 1.0666667f}, Caso{1280, 1024, 0.f, 1.f}}) {
        const engine::Rect v = Juego1::AspectUtility::ViewportPara(c.w, c.h);
        EXPECT_NEAR(v.x, c.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(v.width, c.ancho, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, 0.f);
        EXPECT_EQ(v.height, 1.f);
    }
}

}  // namespace
