/*
 * Checks the perspective camera's conversions between world, screen and viewport coordinates, and
 * how the main camera is chosen. Points are projected and brought back through three inverse
 * routes, then view edges are compared with plain trigonometry. Cameras are created in the global
 * World, so the looping tests destroy theirs before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestFixture.h"

using namespace engine;

namespace {

class CameraTest : public RenderTest {
  protected:
    // The default position puts the plane z = 0 at distance 10 in front of the camera, the
    // distance the expected values below are built on.
    Camera& Make(float fov, Rect viewport, Vec3 position = {0, 0, -10}, float rotZ = 0.f,
                 const char* tag = "MainCamera") {
        GameObject& o = World::Get().CreateObject("Camera");
        o.SetTag(tag);
        o.transform().SetPosition(position);
        o.transform().SetLocalRotationZ(rotZ);
        Camera& c = o.AddComponent<Camera>();
        c.SetFieldOfView(fov);
        c.SetViewport(viewport);
        return c;
    }
};

void ExpectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

TEST_F(CameraTest, WorldScreenRoundTripsAcrossFieldsOfViewAndViewports) {
    OpenScreen(1920, 1080);
    struct Case {
        float fov;
        Rect viewport;
        float rotZ;
    };
    const Case cases[] = {
        {60.f, {0, 0, 1, 1}, 0.f},
        {100.f, {0, 0, 1, 1}, 0.f},
        {118.f, {0, 0, 1, 1}, 3.f},
        {100.f, {-0.0556f, 0, 1.1111f, 1}, 0.f},  // a 16:10 screen cropped to 16:9
        {30.f, {0.25f, 0.1f, 0.5f, 0.8f}, -2.f},
    };
    // Not all of these are on screen: at 60 degrees the half width at distance 10 is about 10.3,
    // and x = -12 lies 13 from the camera, so the conversions must not clamp. The last point is at
    // distance 15, which varies the depth too.
    const Vec3 points[] = {{0, 0, 0}, {3.5f, -1.f, 0}, {-12.f, 6.f, 0}, {2.f, 2.f, 5.f}};
    for (const Case& c : cases) {
        Camera& cam = Make(c.fov, c.viewport, {1.f, 0.5f, -10.f}, c.rotZ);
        for (const Vec3& p : points) {
            const Vec3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p, 1e-3f, "screen");
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p, 1e-3f, "viewport");
            // Only x and y of the screen point are passed; the world plane z = p.z replaces the
            // depth that the first round trip took from s.z.
            ExpectNear(cam.ScreenToWorldOnPlane({s.x, s.y}, p.z), p, 1e-3f, "plane");
        }
        World::Get().DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, ViewEdgesFollowTheFieldOfView) {
    OpenScreen(1920, 1080);
    // At distance 10 the half height is 10 x tan(fov / 2) and the width follows the aspect.
    for (float fov : {60.f, 100.f, 118.f}) {
        Camera& cam = Make(fov, {0, 0, 1, 1}, {4.f, -2.f, -10.f});
        // For 60 degrees this is 10 x tan(30) = 5.77. In the screen points below, z is the
        // distance from the camera, and y grows upwards, so 1080 is the top edge.
        const float half = 10.f * std::tan(fov * 0.5f * kDeg2Rad);
        EXPECT_NEAR(cam.HalfHeightAt(10.f), half, 1e-4f);
        ExpectNear(cam.ScreenToWorldPoint({960, 540, 10}), {4.f, -2.f, 0.f}, 1e-3f, "centre");
        ExpectNear(cam.ScreenToWorldPoint({960, 1080, 10}), {4.f, -2.f + half, 0.f}, 1e-3f, "top");
        ExpectNear(cam.ScreenToWorldPoint({0, 540, 10}), {4.f - half * 16.f / 9.f, -2.f, 0.f}, 1e-3f, "left");
        World::Get().DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, CroppedViewportKeepsTheSixteenByNineView) {
    OpenScreen(1920, 1200);
    // 1.1112 x 1920 = 2133.5 px wide by 1200 high gives 1.778, or 16:9. The left edge at -0.0556 x
    // 1920 = -106.75 px makes the overhang equal on both sides, so the centre stays at x = 960.
    Camera& cam = Make(100.f, {-0.0556f, 0, 1.1112f, 1});
    EXPECT_NEAR(cam.Aspect(), 16.f / 9.f, 1e-3f);
    const Vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 960.f, 0.5f);
    EXPECT_NEAR(centre.y, 600.f, 0.5f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    Camera& other = Make(60.f, {0, 0, 1, 1}, {0, 0, -10}, 0.f, "Untagged");
    EXPECT_EQ(Camera::Main(), &other);
    Camera& main = Make(60.f, {0, 0, 1, 1});
    EXPECT_EQ(Camera::Main(), &main);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &other);
    // The tagged camera still exists but is inactive, so the result is null and not a fallback to
    // it.
    World::Get().DestroyImmediate(other.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}
