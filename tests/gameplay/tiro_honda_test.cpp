#include <gtest/gtest.h>

#include "gameplay/TiroHonda.h"

namespace {

using engine::Vec2;
using Juego1::TiroHonda;

TEST(TiroHonda, FullPullGivesExactlyTheUpgradeSpeed) {
    const Vec2 anchor{-12.3f, 1.7f};
    for (float maxima : {28.f, 30.f, 32.f, 35.f}) {
        // A finger far beyond the radius, straight left of the anchor (inside the cone).
        const Vec2 bolsa = TiroHonda::PosicionBolsa(anchor, anchor + Vec2{-6.f, 0.f}, TiroHonda::kRadioCono);
        const float d2 = (bolsa - anchor).SqrLength();
        EXPECT_NEAR(TiroHonda::Fuerza(d2, maxima), maxima, 1e-4f) << maxima;
    }
}

TEST(TiroHonda, SpeedGrowsWithTheSquareOfThePull) {
    struct Caso {
        float r, maxima;
    };
    for (Caso c : {Caso{0.f, 28.f}, Caso{1.35f, 28.f}, Caso{2.f, 35.f}, Caso{0.5f, 30.f}}) {
        const float esperado = 5.f + (c.maxima - 5.f) * (c.r / 2.7f) * (c.r / 2.7f);
        EXPECT_NEAR(TiroHonda::Fuerza(c.r * c.r, c.maxima), esperado, 1e-4f) << c.r;
    }
}

TEST(TiroHonda, PouchIsClampedToTheRadiusAndFollowsInsideIt) {
    const Vec2 anchor{1.f, 1.f};
    const Vec2 lejos = TiroHonda::PosicionBolsa(anchor, {-9.f, 1.f}, 2.7f);
    EXPECT_NEAR(lejos.x, 1.f - 2.7f, 1e-5f);
    EXPECT_NEAR(lejos.y, 1.f, 1e-5f);
    const Vec2 cerca = TiroHonda::PosicionBolsa(anchor, {0.f, 0.5f}, 2.7f);
    EXPECT_EQ(cerca, (Vec2{0.f, 0.5f}));
    const Vec2 fuera = TiroHonda::PosicionBolsa(anchor, {1.f, -5.f}, TiroHonda::kRadioFueraCono);
    EXPECT_NEAR((fuera - anchor).Length(), 0.3f, 1e-5f);
}

TEST(TiroHonda, TheConeWithDefaultLimits) {
    // Finger direction (from the anchor) -> inside the allowed cone?
    struct Caso {
        Vec2 direction;
        bool permitido;
    };
    const Caso casos[] = {
        {{-1.f, -0.01f}, true},  // just below straight left: a flat launch to the right
        {{-1.f, 0.f}, false},    // exactly straight left is the cone's open edge
        {{-1.f, -1.f}, true},    // down-left: 45 degrees up
        {{-0.47f, -1.f}, true},  // just inside the 65 degree limit
        {{0.f, -1.f}, false},    // straight down
        {{-1.f, 0.5f}, false},   // up and to the left
        {{1.f, 0.f}, false},     // right of the anchor
    };
    for (const Caso& c : casos) {
        const float rot = TiroHonda::Rotacion(c.direction);
        EXPECT_GT(rot, -360.f);
        EXPECT_LE(rot, 0.f);
        EXPECT_EQ(!TiroHonda::FueraDelCono(rot, -295.f, 240.f), c.permitido)
            << c.direction.x << "," << c.direction.y;
    }
}

TEST(TiroHonda, PreviewStartsOneFixedStepAlongThePath) {
    const Vec2 p{2.f, 3.f}, v{10.f, 5.f}, g{0.f, -9.81f * 1.5f};
    const engine::Vec3 p0 = TiroHonda::PuntoTrayectoria(p, v, g, 0, 0.02f);
    EXPECT_NEAR(p0.x, 2.f + 10.f * 0.02f, 1e-5f);
    EXPECT_NEAR(p0.y, 3.f + 5.f * 0.02f - 0.5f * 14.715f * 0.0004f, 1e-5f);
    EXPECT_EQ(p0.z, 0.f);
    const engine::Vec3 p29 = TiroHonda::PuntoTrayectoria(p, v, g, 29, 0.02f);
    const float t = 0.02f + 2.9f;
    EXPECT_NEAR(p29.y, 3.f + 5.f * t - 0.5f * 14.715f * t * t, 1e-3f);
}

}  // namespace
