#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1.f};
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

class RendererTest : public RenderTest {
  protected:
    // 320x180 and a 60 degree camera at z = -10: 15.59 px per world unit, origin at (160, 90).
    void SetUp() override {
        RenderTest::SetUp();
        OpenScreen(320, 180);
        camera_ = &MakeCamera("Main Camera", "MainCamera");
    }
    static Camera& MakeCamera(const char* name, const char* tag) {
        GameObject& o = World::Get().CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition({0, 0, -10});
        Camera& cam = o.AddComponent<Camera>();
        cam.SetBackgroundColor(kSky);
        return cam;
    }
    SpriteRenderer& MakeSprite(const char* file, Vec3 position) {
        GameObject& o = World::Get().CreateObject(file);
        o.transform().SetPosition(position);
        Sprite* s = Sprite::Load(Fixture(file));
        EXPECT_NE(s, nullptr);
        return o.AddComponent<SpriteRenderer>(s);
    }
    static int CountNear(const ImageRGBA& img, int x0, int y0, int x1, int y1, Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(img.At(x, y), c, 0.1f) ? 1 : 0;
        return n;
    }
    Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(RendererTest, HeadlessScreenshotShowsSceneAndUi) {
    MakeSprite("red_square.svg", {2, 1, 0});
    GameObject& canvasObj = World::Get().CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>();
    GameObject& box = World::Get().CreateObject("Box", &canvasObj);
    auto& rt = box.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({60, 60});
    rt.SetSizeDelta({300, 300});
    box.AddComponent<Image>().SetColor(kGreen);

    // The scheduled capture, as --screenshot-at wires it.
    Renderer::Install();
    Renderer::CaptureAt(OutFile("scene.png"), 1.0 / 60.0);
    Frames(1);
    ASSERT_TRUE(Renderer::CaptureTaken());
    ASSERT_TRUE(Renderer::CaptureSucceeded());
    ImageRGBA img;
    ASSERT_TRUE(ReadImageFile(OutFile("scene.png"), img));
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);
    // The 1x1 sprite at (2, 1) spans x 183.4..199.0 and y 97.8..113.4.
    EXPECT_TRUE(PixelIs(img, 191, 105, kRed));
    EXPECT_TRUE(PixelIs(img, 185, 99, kRed));
    EXPECT_TRUE(PixelIs(img, 181, 105, kSky));
    EXPECT_TRUE(PixelIs(img, 191, 116, kSky));
    // 300 canvas units at 1/6 px each from (60, 60): screen (10, 10)..(60, 60), drawn over the world.
    EXPECT_TRUE(PixelIs(img, 12, 12, kGreen));
    EXPECT_TRUE(PixelIs(img, 58, 58, kGreen));
    EXPECT_TRUE(PixelIs(img, 62, 35, kSky));
}

TEST_F(RendererTest, DrawOrderIsSortingLayerThenOrderThenDepthThenCreation) {
    struct Case {
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        Color top;
    };
    const Case cases[] = {
        {0, 0, 0.f, 0, 0, 0.f, kBlue},   // same everything: the later one (B) on top
        {0, 1, 0.f, 0, 0, 0.f, kRed},    // higher order on top
        {0, 0, -1.f, 0, 0, 0.f, kRed},   // same order: nearer (smaller z) on top
        {0, 0, -1.f, 0, 1, 0.f, kBlue},  // order beats depth
        {1, 0, 0.f, 0, 5, 0.f, kRed},    // layer beats order
    };
    for (const Case& c : cases) {
        SpriteRenderer& a = MakeSprite("white_square.svg", {0, 0, c.zA});
        SpriteRenderer& b = MakeSprite("white_square.svg", {0, 0, c.zB});
        a.SetColor(kRed);
        b.SetColor(kBlue);
        a.SetSortingLayer(c.layerA);
        a.SetSortingOrder(c.orderA);
        b.SetSortingLayer(c.layerB);
        b.SetSortingOrder(c.orderB);
        const ImageRGBA img = Shot("order.png");
        EXPECT_TRUE(PixelIs(img, 160, 90, c.top))
            << "layers " << c.layerA << "/" << c.layerB << " orders " << c.orderA << "/" << c.orderB << " z "
            << c.zA << "/" << c.zB;
        World::Get().DestroyImmediate(a.gameObject());
        World::Get().DestroyImmediate(b.gameObject());
    }
}

TEST_F(RendererTest, MaterialPropertySetByIdFadesEveryRendererUsingIt) {
    Material fade("Fade");
    const int alphaId = Material::PropertyToId("_Alpha");
    EXPECT_EQ(Material::PropertyToId("_Alpha"), alphaId);
    EXPECT_NE(Material::PropertyToId("_Fade"), alphaId);
    SpriteRenderer& left = MakeSprite("red_square.svg", {-2, 0, 0});
    SpriteRenderer& right = MakeSprite("red_square.svg", {2, 0, 0});
    left.SetMaterial(&fade);
    right.SetMaterial(&fade);
    const int lx = 160 - 31, rx = 160 + 31;

    ImageRGBA img = Shot("material_unset.png");
    EXPECT_TRUE(PixelIs(img, lx, 90, kRed));

    fade.SetFloat(alphaId, 0.5f);
    img = Shot("material_half.png");
    const Color half = Lerp(kSky, kRed, 0.5f);
    EXPECT_TRUE(PixelIs(img, lx, 90, half));
    EXPECT_TRUE(PixelIs(img, rx, 90, half));

    fade.SetFloat(alphaId, 0.f);
    img = Shot("material_zero.png");
    EXPECT_TRUE(PixelIs(img, lx, 90, kSky));
    EXPECT_TRUE(PixelIs(img, rx, 90, kSky));

    // The tint multiplies the renderer's colour.
    fade.SetFloat(alphaId, 1.f);
    fade.SetColor(Material::PropertyToId("_Color"), {0.5f, 1, 1, 1});
    img = Shot("material_tint.png");
    EXPECT_TRUE(PixelIs(img, rx, 90, {0.5f, 0, 0, 1}));
}

TEST_F(RendererTest, CamerasDrawByDepthIntoTheirViewportsAndCullingMasks) {
    // A white backdrop camera drawing nothing, under a main camera cropped to the middle half.
    Camera& backdrop = MakeCamera("BackgroundCam", "Untagged");
    backdrop.SetDepth(-2147483648.f);
    backdrop.SetBackgroundColor(kWhite);
    backdrop.SetCullingMask(0);
    camera_->SetViewport({0.25f, 0, 0.5f, 1});
    MakeSprite("red_square.svg", {0, 0, 0});
    SpriteRenderer& hidden = MakeSprite("red_square.svg", {1.5f, 0, 0});
    hidden.gameObject().SetLayer(5);
    camera_->SetCullingMask(~(1u << 5));

    const ImageRGBA img = Shot("cameras.png");
    EXPECT_TRUE(PixelIs(img, 40, 90, kWhite));
    EXPECT_TRUE(PixelIs(img, 280, 90, kWhite));
    EXPECT_TRUE(PixelIs(img, 100, 90, kSky));
    // The cropped camera keeps its own aspect (160x180): 15.59 px per unit still, centred.
    EXPECT_TRUE(PixelIs(img, 160, 90, kRed));
    EXPECT_TRUE(PixelIs(img, 160 + 23, 90, kSky));  // the layer-5 sprite is culled
}

TEST_F(RendererTest, TiledSpritesAndWrappedMeshUvsRepeatThePicture) {
    // Half red, half blue, 1 unit wide: 2.5 copies across x from x = -1.25.
    SpriteRenderer& strip = MakeSprite("red_blue.svg", {0, 2, 0});
    strip.SetSize({2.5f, 1.f});
    strip.SetTileX(true);
    EXPECT_NEAR(strip.Bounds().width, 2.5f, 1e-4f);
    // A 2x1 mesh quad whose uv runs 0..2 across: two copies from x = -1.
    GameObject& meshObj = World::Get().CreateObject("Mesh");
    meshObj.transform().SetPosition({0, -2, 0});
    MeshRenderer& mesh = meshObj.AddComponent<MeshRenderer>();
    mesh.SetSprite(Sprite::Load(Fixture("red_blue.svg")));
    mesh.SetMesh({{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}},
                  {{0, 0}, {2, 0}, {2, 1}, {0, 1}},
                  {},
                  {0, 1, 2, 0, 2, 3}});

    const ImageRGBA img = Shot("tiling.png");
    const float ppu = 180.f / (20.f * std::tan(30.f * kDeg2Rad));
    auto sx = [&](float x) { return static_cast<int>(160.f + x * ppu); };
    const int stripY = static_cast<int>(90 + 2 * ppu), meshY = static_cast<int>(90 - 2 * ppu);
    const float stripCentres[] = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    const Color stripColours[] = {kRed, kBlue, kRed, kBlue, kRed};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(PixelIs(img, sx(stripCentres[i]), stripY, stripColours[i])) << "strip " << i;
    EXPECT_TRUE(PixelIs(img, sx(1.45f), stripY, kSky));  // the cut copy shows only its red half
    const float meshCentres[] = {-0.75f, -0.25f, 0.25f, 0.75f};
    const Color meshColours[] = {kRed, kBlue, kRed, kBlue};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(PixelIs(img, sx(meshCentres[i]), meshY, meshColours[i])) << "mesh " << i;
}

TEST_F(RendererTest, VectorSpritesRasteriseOnlyWhenDrawnAndAgainWhenMuchLarger) {
    SpriteRenderer& r = MakeSprite("red_square.svg", {0, 0, 0});
    const Sprite& sprite = *r.GetSprite();
    Renderer::Install();
    Frames(3);
    EXPECT_EQ(sprite.RasterScale(), 0.f);  // headless frames that nobody captures draw nothing
    Shot("raster_small.png");
    const float small = sprite.RasterScale();
    EXPECT_GE(small * sprite.PixelWidth(), 15.6f);  // at least the 15.6 px it covers
    EXPECT_LE(small, 0.25f);
    r.transform().SetLocalScale({8, 8, 1});
    EXPECT_TRUE(PixelIs(Shot("raster_large.png"), 160, 90, kRed));  // the small raster went first
    EXPECT_GE(sprite.RasterScale() * sprite.PixelWidth(), 8 * 15.6f);
    r.transform().SetLocalScale({1, 1, 1});
    Shot("raster_again.png");
    EXPECT_GE(sprite.RasterScale() * sprite.PixelWidth(), 8 * 15.6f);  // never shrinks
}

TEST_F(RendererTest, ASpriteRasterisedLargerMidFrameStillDrawsWhereItWasSmall) {
    // The small copy is queued with the first raster; the large one, drawn later in the same frame,
    // needs a bigger raster. Both must show.
    MakeSprite("red_square.svg", {-6, 0, 0});
    SpriteRenderer& large = MakeSprite("red_square.svg", {3, 0, 0});
    large.transform().SetLocalScale({6, 6, 1});
    const ImageRGBA img = Shot("mid_frame_raster.png");
    EXPECT_TRUE(PixelIs(img, 160 - 94, 90, kRed));
    EXPECT_TRUE(PixelIs(img, 160 + 47, 90, kRed));
}

TEST_F(RendererTest, AnotherScenesFirstFrameFreesTheRastersOnlyEarlierScenesDrew) {
    const Sprite* both = Sprite::Load(Fixture("red_square.svg"));
    const Sprite* menuOnly = Sprite::Load(Fixture("red_blue.svg"));
    ASSERT_TRUE(both && menuOnly);
    int menuBuilds = 0;
    World::Get().RegisterScene(0, "Menu", [&] {
        MakeCamera("Main Camera", "MainCamera");
        MakeSprite("red_square.svg", {-3, 0, 0});
        if (++menuBuilds == 1) MakeSprite("red_blue.svg", {3, 0, 0});  // shown the first time only
    });
    World::Get().RegisterScene(1, "Level", [&] {
        MakeCamera("Main Camera", "MainCamera");
        MakeSprite("red_square.svg", {0, 0, 0});
    });
    World::Get().LoadScene(0);
    Shot("menu.png");
    ASSERT_GT(menuOnly->RasterScale(), 0.f);
    World::Get().LoadScene(0);  // the same scene again (a restart) keeps what it made
    Shot("menu_again.png");
    EXPECT_GT(menuOnly->RasterScale(), 0.f);
    World::Get().LoadScene(1);
    const ImageRGBA level = Shot("level.png");
    EXPECT_EQ(menuOnly->RasterScale(), 0.f);
    EXPECT_GT(both->RasterScale(), 0.f);
    EXPECT_TRUE(PixelIs(level, 160, 90, kRed));
    menuBuilds = 0;
    World::Get().LoadScene(0);  // made again when drawn again
    const ImageRGBA menu = Shot("menu_back.png");
    EXPECT_GT(menuOnly->RasterScale(), 0.f);
    EXPECT_TRUE(PixelIs(menu, 160 + 43, 90, kRed));
    EXPECT_TRUE(PixelIs(menu, 160 + 51, 90, kBlue));
}

TEST_F(RendererTest, ALargeVectorSpriteMadeInBandsDrawsAsItsWholeRaster) {
    // 1200x1000 pixels is raster enough to be made in bands of rows; gradients, a stroke and shapes
    // cross the bands' edges. A band a row off, or a seam between two, shows against the whole picture.
    OpenScreen(1200, 1000);
    GameObject& canvasObj = World::Get().CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>().SetReferenceResolution({1200, 1000});
    GameObject& picture = World::Get().CreateObject("Picture", &canvasObj);
    auto& rt = picture.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    Sprite* sprite = Sprite::Load(Fixture("big_picture.svg"));
    ASSERT_NE(sprite, nullptr);
    picture.AddComponent<Image>(sprite);
    const ImageRGBA shot = Shot("bands.png");
    ASSERT_EQ(sprite->RasterScale(), 1.f);

    SDL_RWops* rw = SDL_RWFromFile(Fixture("big_picture.svg").c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(rw, 1200, 1000);
    SDL_RWclose(rw);
    ASSERT_NE(raster, nullptr);
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raster);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->w, shot.width);
    ASSERT_EQ(whole->h, shot.height);
    int worst = 0;
    for (int row = 0; row < whole->h; ++row) {
        const auto* want =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + row * whole->pitch);
        for (int x = 0; x < whole->w; ++x) {
            const Uint32 got = shot.pixels[static_cast<std::size_t>(row * shot.width + x)];
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((got >> shift) & 0xFFu) -
                                                 static_cast<int>((want[x] >> shift) & 0xFFu)));
        }
    }
    SDL_FreeSurface(whole);
    EXPECT_LE(worst, 2);
}

TEST_F(RendererTest, WorldLabelsAndUiTextDrawWhereTheyArePlaced) {
    GameObject& labelObj = World::Get().CreateObject("Label");
    labelObj.transform().SetPosition({-6, 0, 0});
    TextLabel& label = labelObj.AddComponent<TextLabel>("5200");
    label.SetSize(1.5f);
    GameObject& canvasObj = World::Get().CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>();
    GameObject& textObj = World::Get().CreateObject("Text", &canvasObj);
    auto& rt = textObj.AddComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({600, 200});
    textObj.AddComponent<Text>("Nivel 1").SetFontSize(100);

    ImageRGBA img = Shot("text.png");
    // The label is centred on x = -6 (66 px): white glyphs there, none on the right half.
    EXPECT_GT(CountNear(img, 40, 80, 95, 100, kWhite), 30);
    EXPECT_EQ(CountNear(img, 170, 0, 220, 180, kWhite), 0);
    // The UI text sits in the top-right 100x33 px box.
    EXPECT_GT(CountNear(img, 220, 147, 320, 180, kWhite), 30);
    label.SetColor({1, 1, 1, 0});
    img = Shot("text_faded.png");
    EXPECT_EQ(CountNear(img, 40, 80, 95, 100, kWhite), 0);
}

TEST_F(RendererTest, LinesAndTrailsDrawAsRibbons) {
    GameObject& lineObj = World::Get().CreateObject("Line");
    LineRenderer& line = lineObj.AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {-4, -3, 0});
    line.SetPosition(1, {0, -3, 0});
    line.SetPosition(2, {4, -3, 0});
    line.SetWidth(0.4f, 0.4f);
    line.SetColors(kGreen, kGreen);

    GameObject& mover = World::Get().CreateObject("Mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(10.f);
    trail.SetWidth(0.5f, 0.5f);
    trail.SetColorGradient(Gradient::Constant(kWhite));
    Renderer::Install();
    for (int i = 0; i <= 20; ++i) {
        mover.transform().SetPosition({-4.f + 0.4f * static_cast<float>(i), 3.f, 0});
        Frames(1);
    }
    EXPECT_EQ(trail.PointCount(), 21);
    const ImageRGBA img = Shot("ribbons.png");
    const float ppu = 180.f / (20.f * std::tan(30.f * kDeg2Rad));
    // Unbroken along their whole length: no seams where segments meet.
    const int lineY = static_cast<int>(90 - 3 * ppu), trailY = static_cast<int>(90 + 3 * ppu);
    int gaps = 0;
    for (int x = static_cast<int>(160 - 4 * ppu) + 2; x < static_cast<int>(160 + 4 * ppu) - 2; ++x) {
        gaps += PixelIs(img, x, lineY, kGreen) ? 0 : 1;
        gaps += PixelIs(img, x, trailY, kWhite) ? 0 : 1;
    }
    EXPECT_EQ(gaps, 0);
}

TEST_F(RendererTest, TrailForgetsOldPointsAndRestartsWhenCleared) {
    GameObject& mover = World::Get().CreateObject("Mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>(8);
    trail.SetTime(0.5f);
    Renderer::Install();
    for (int i = 0; i < 12; ++i) {
        mover.transform().SetPosition({static_cast<float>(i), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail.PointCount(), 8);  // the ring keeps the newest 8
    Frames(40);                        // 0.67 s standing still: every point is older than 0.5 s
    EXPECT_EQ(trail.PointCount(), 0);
    trail.SetEmitting(false);
    mover.transform().SetPosition({20, 0, 0});
    Frames(2);
    EXPECT_EQ(trail.PointCount(), 0);
    trail.SetEmitting(true);
    Frames(1);
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

// A screen-sized backdrop: SDL's software triangle filler sheared the upper-right half of such a
// picture by about a tenth of the screen; it must land where a smaller one does.
TEST_F(RendererTest, AScreenSizedPictureIsNotSheared) {
    OpenScreen(1920, 1080);
    engine::GameObject& canvas = engine::World::Get().CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& o = engine::World::Get().CreateObject("fondo", &canvas);
    auto& r = o.AddComponent<engine::RectTransform>();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    o.AddComponent<engine::Image>(engine::Sprite::Load(Fixture("red_blue.svg")));
    const ImageRGBA img = Shot("backdrop.png");
    // Rows near the top and the bottom: red up to the middle, blue after it.
    for (int y : {5, 540, 1074}) {
        EXPECT_TRUE(PixelIs(img, 950, y, {1, 0, 0, 1})) << y;
        EXPECT_TRUE(PixelIs(img, 970, y, {0, 0, 1, 1})) << y;
        EXPECT_TRUE(PixelIs(img, 1900, y, {0, 0, 1, 1})) << y;
    }
}

// The same backdrop turned a few degrees (the camera's shake rolls it): the software path must not
// split it along its diagonal. Every sample away from the red-blue border has the colour the turned
// picture has there.
TEST_F(RendererTest, AScreenSizedPictureTurnedAFewDegreesIsNotSplit) {
    OpenScreen(1920, 1080);
    // 60 degrees at 10 units: 11.547 units high, 93.53 px per unit; a little larger than the screen.
    constexpr float kPxPorUnidad = 1080.f / 11.547005f;
    for (const float grados : {-3.f, 2.f, 5.f}) {
        engine::World::Get().Clear();
        camera_ = &MakeCamera("Main Camera", "MainCamera");
        SpriteRenderer& fondo = MakeSprite("red_blue.svg", {0, 0, 0});
        fondo.SetSize({24.f, 14.f});
        fondo.transform().SetEulerAngles({0, 0, grados});
        const ImageRGBA img = Shot("turned.png");
        const float c = std::cos(grados * kDeg2Rad), s = std::sin(grados * kDeg2Rad);
        int malos = 0, vistos = 0;
        for (int y = 20; y < 1080; y += 53) {
            for (int x = 20; x < 1920; x += 47) {
                // The sample in the picture's own frame, in world units from its centre (At is y up).
                const float wx = (static_cast<float>(x) - 960.f) / kPxPorUnidad;
                const float wy = (static_cast<float>(y) - 540.f) / kPxPorUnidad;
                const float lx = c * wx + s * wy;
                if (std::fabs(lx) < 0.3f) continue;  // at the border
                ++vistos;
                if (!PixelIs(img, x, y, lx < 0 ? kRed : kBlue)) ++malos;
            }
        }
        EXPECT_GT(vistos, 700);
        EXPECT_EQ(malos, 0) << grados << " degrees";
    }
}
