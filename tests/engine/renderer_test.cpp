/*
 * Draws one small scene into an image file, reads the file back and compares single pixels with
 * the expected colours. The order matters: the screen is opened and the scene built first, then
 * the renderer is installed and the capture requested, and only then does the frame run that
 * produces the image.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ImageFile.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/RenderTestFixture.h"

using namespace engine;

namespace {

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1.f};

// Alpha is not compared. The default tolerance is about 7 steps of an 8-bit channel, enough for
// rounding in the file.
bool Near(Color a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

::testing::AssertionResult PixelIs(const ImageRGBA& img, int x, int y, Color want) {
    const Color c = img.At(x, y);
    if (Near(c, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << c.r << "," << c.g << "," << c.b
                                         << ") want (" << want.r << "," << want.g << "," << want.b << ")";
}

Camera& MakeCamera(float fov = 60.f) {
    GameObject& o = World::Get().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition({0, 0, -10});
    Camera& cam = o.AddComponent<Camera>();
    cam.SetFieldOfView(fov);
    cam.SetBackgroundColor(kSky);
    return cam;
}

}  // namespace

class RendererTest : public RenderTest {};

// A 320x180 frame: sky clear colour, a 1x1 red sprite at (2, 1) and a green UI box in the lower left.
TEST_F(RendererTest, HeadlessScreenshotShowsSceneAndUi) {
    OpenScreen(320, 180);
    MakeCamera(60.f);
    GameObject& spriteObj = World::Get().CreateObject("Red");
    spriteObj.transform().SetPosition({2, 1, 0});
    Sprite* red = Sprite::Load(Fixture("red_square.svg"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->PixelWidth(), 100);
    spriteObj.AddComponent<SpriteRenderer>(red);

    GameObject& canvasObj = World::Get().CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>();
    GameObject& box = World::Get().CreateObject("Box", &canvasObj);
    auto& rt = box.AddComponent<RectTransform>();
    // With anchors and pivot all at the lower left, the anchored position is the offset of the
    // box's own corner and the size delta is its full size.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({60, 60});
    rt.SetSizeDelta({300, 300});
    box.AddComponent<Image>().SetColor({0, 1, 0, 1});

    Renderer::Install();
    Renderer::CaptureAt(OutFile("scene.png"), 0.0);
    Frame();
    // These stop the test before an absent or failed capture is read as an image.
    ASSERT_TRUE(Renderer::CaptureTaken());
    ASSERT_TRUE(Renderer::CaptureSucceeded());

    ImageRGBA img;
    ASSERT_TRUE(ReadImageFile(OutFile("scene.png"), img));
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);
    // 15.59 px per unit at distance 10 with a 60 degree view on 180 rows: the sprite spans
    // x 183.4..199.0 and y 97.8..113.4 (from the bottom).
    EXPECT_TRUE(PixelIs(img, 191, 105, {1, 0, 0, 1}));
    // Probes sit a pixel or two either side of an edge, so a small shift or scale error shows. The
    // left edge is 160 + 1.5 * 15.59 = 183.4, so 185 is red and 181 is sky.
    EXPECT_TRUE(PixelIs(img, 185, 99, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 181, 105, kSky));
    EXPECT_TRUE(PixelIs(img, 191, 116, kSky));
    // 300 canvas units at 1/6 px each from (60, 60): screen (10, 10)..(60, 60).
    EXPECT_TRUE(PixelIs(img, 12, 12, {0, 1, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 58, 58, {0, 1, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 62, 35, kSky));
    EXPECT_TRUE(PixelIs(img, 160, 90, kSky));
}
