/*
 * Checks canvas layout, images, controls, pointer hits and events. Cases that concern the picture
 * open a screen of a given size, build elements under a canvas and compare computed rectangles or
 * pixels of a shot. Controls are driven by calling their pointer handlers directly with a made-up
 * event, so no input or frame loop is needed. Canvas units are pixels on a screen 1080 high and y
 * runs upwards from the bottom, which is where the coordinates in the tests come from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInCanvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Builders shared by the cases. The objects belong to the world, so the references returned are
// good only until it is cleared or the object destroyed.
class UiTest : public RenderTest {
  protected:
    GameObject& MakeCanvas(int sortingOrder = 0) {
        GameObject& o = World::Get().CreateObject("Canvas");
        o.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return o;
    }
    // An element of `size` canvas units with anchors/pivot at `anchor`, placed at `pos`.
    static RectTransform& Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = World::Get().CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors on one point the size delta is the whole size, and with the pivot
        // there too the position is the gap from that point of the parent. Anchored at {1, 1}, a
        // position of {-150, -150} leaves 150 units free at the right and at the top.
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(anchor);
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return rt;
    }
    static PointerEvent At(Vec2 p) {
        PointerEvent e;
        // Pressed and current position are the same, as for a pointer that has not moved since it
        // went down.
        e.position = e.pressPosition = p;
        return e;
    }
};

}  // namespace

// The scale is the screen height over 1080 and the canvas width is the screen width divided by
// that. For 1920x1200 it is 1.111, which leaves 1728 units across; the canvas stays 1080 high in
// every row.
TEST_F(UiTest, CanvasScalesWithTheScreenHeightAndAnchorsHoldTheirEdges) {
    struct Case {
        int w, h;
        float scale;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {1920, 1080, 1.f, {1920, 1080}},
        {2400, 1080, 1.f, {2400, 1080}},  // a wide phone: more canvas across, same height
        {1280, 720, 2.f / 3.f, {1920, 1080}},
        {1920, 1200, 1200.f / 1080.f, {1728, 1080}},
    };
    for (const Case& c : cases) {
        OpenScreen(c.w, c.h);
        GameObject& canvas = MakeCanvas();
        const Canvas& cv = *canvas.GetComponent<Canvas>();
        EXPECT_NEAR(cv.ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(cv.Size().x, c.canvasSize.x, 0.1f);
        EXPECT_NEAR(cv.Size().y, c.canvasSize.y, 0.1f);
        // A pause button 150 units in from the top-right corner, a panel in the middle, a bar
        // stretched along the bottom with 100 units of margin at each end.
        RectTransform& corner = Element(canvas, "Pause", {1, 1}, {-150, -150}, {200, 200});
        RectTransform& middle = Element(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
        // The negative width makes sense only after the anchors are spread below: the size delta
        // is then added to the stretched width, so -200 leaves 100 units at each end. The pivot at
        // the middle makes y = 50 the centre of a bar 100 high that rests on the bottom edge.
        RectTransform& bar = Element(canvas, "Bar", {0, 0}, {0, 50}, {-200, 100});
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetPivot({0.5f, 0.5f});
        const float w = static_cast<float>(c.w), h = static_cast<float>(c.h), s = c.scale;
        // The gap of 150 plus half the size of 200 puts the centre 250 units from each edge. On
        // 1280x720 that is 166.7 pixels, so the centre is at about 1113 across.
        EXPECT_NEAR(corner.ScreenCenter().x, w - 250 * s, 0.5f);
        EXPECT_NEAR(corner.ScreenCenter().y, h - 250 * s, 0.5f);
        EXPECT_NEAR(middle.ScreenCenter().x, w / 2, 0.5f);
        EXPECT_NEAR(middle.ScreenCenter().y, h / 2, 0.5f);
        // Two pixels to either side of the margin, at the bar's mid height, pin down each end: one
        // point must be inside and its neighbour outside.
        EXPECT_TRUE(bar.ContainsScreenPoint({100 * s + 2, 50 * s}));
        EXPECT_FALSE(bar.ContainsScreenPoint({100 * s - 2, 50 * s}));
        EXPECT_TRUE(bar.ContainsScreenPoint({w - 100 * s - 2, 50 * s}));
        EXPECT_FALSE(bar.ContainsScreenPoint({w - 100 * s + 2, 50 * s}));
        // Each size starts with an empty world and a screen of its own. The references made in
        // this pass are dead from here on.
        World::Get().Clear();
        Display::Close();
    }
}

// At 1080 high one unit is one pixel, so layout numbers can be read from the picture. The red
// square covers 2050 to 2250 across and the green one 40 to 140; each is probed at its centre and
// 5 pixels outside an edge, where the background must be black.
TEST_F(UiTest, DrawnElementsMatchTheirLayoutOnAWideScreen) {
    OpenScreen(2400, 1080);
    GameObject& canvas = MakeCanvas();
    RectTransform& corner = Element(canvas, "Pause", {1, 1}, {-150, -150}, {200, 200});
    corner.gameObject().AddComponent<Image>().SetColor({1, 0, 0, 1});
    RectTransform& left = Element(canvas, "Left", {0, 0.5f}, {40, 0}, {100, 100});
    left.gameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});
    const ImageRGBA img = Shot("wide_ui.png");
    EXPECT_TRUE(PixelIs(img, 2400 - 250, 1080 - 250, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 2400 - 145, 1080 - 250, {0, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 90, 540, {0, 1, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 35, 540, {0, 0, 0, 1}));
}

TEST_F(UiTest, FilledImagesShowTheirFractionAndSlicedOnesKeepTheirBorder) {
    OpenScreen(1920, 1080);
    GameObject& canvas = MakeCanvas();
    Image& bar = Element(canvas, "Bar", {0, 0}, {100, 100}, {1000, 100}).gameObject().AddComponent<Image>();
    bar.SetType(ImageType::Filled);
    // Of 1000 units from 100 on, 0.3 fills up to 400. The probes at 390 and 410 sit just on either
    // side.
    bar.SetFillAmount(0.3f);
    bar.SetColor({0, 1, 0, 1});
    Image& column =
        Element(canvas, "Column", {0, 0}, {1300, 100}, {100, 800}).gameObject().AddComponent<Image>();
    column.SetType(ImageType::Filled);
    column.SetFillMethod(FillMethod::Vertical);
    column.SetFillOrigin(1);  // from the top
    // The column spans 100 to 900 in height and is filled from the top, so the change comes at
    // 500: below it, at 490, the background shows, and at 890 the fill.
    column.SetFillAmount(0.5f);
    column.SetColor({1, 0, 0, 1});
    // A 64 px picture, white with a grey middle from 16 to 48 px: sliced with a 16 px border, the grey
    // starts 16 units in, however wide the element is.
    Sprite* panel = Sprite::Load(Fixture("white_panel.svg"));
    ASSERT_NE(panel, nullptr);
    // The border is set on the sprite, which both images below share. Only the one of the sliced
    // type makes use of it; the plain one stretches the whole picture.
    panel->SetBorder(16, 16, 16, 16);
    Image& sliced =
        Element(canvas, "Sliced", {0, 0}, {100, 400}, {600, 200}).gameObject().AddComponent<Image>(panel);
    sliced.SetType(ImageType::Sliced);
    Element(canvas, "Simple", {0, 0}, {100, 700}, {600, 200}).gameObject().AddComponent<Image>(panel);

    const ImageRGBA img = Shot("images.png");
    EXPECT_TRUE(PixelIs(img, 100 + 290, 150, {0, 1, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 100 + 310, 150, {0, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 1350, 100 + 390, {0, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 1350, 100 + 790, {1, 0, 0, 1}));
    const Color grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};
    EXPECT_TRUE(PixelIs(img, 100 + 30, 500, grey));
    EXPECT_TRUE(PixelIs(img, 100 + 8, 500, white));
    EXPECT_TRUE(PixelIs(img, 100 + 592, 500, white));
    // Stretched from 64 to 600, the white edge of 16 becomes 150 wide. The same 30 units in that
    // were grey on the sliced image are therefore still white here.
    EXPECT_TRUE(PixelIs(img, 100 + 30, 800, white));  // stretched, the border grows with the element
    EXPECT_TRUE(PixelIs(img, 100 + 300, 800, grey));
}

TEST_F(UiTest, ButtonThatIsNotInteractableIsGreyedAndIgnoresClicks) {
    // The scale here is one sixth, so the button is 100 by 50 pixels around the centre pixel that
    // is probed.
    OpenScreen(320, 180);
    GameObject& canvas = MakeCanvas();
    RectTransform& rt = Element(canvas, "BotonSiguiente", {0.5f, 0.5f}, {0, 0}, {600, 300});
    rt.gameObject().AddComponent<Image>();
    Button& button = rt.gameObject().AddComponent<Button>();
    std::vector<int> calls;
    button.onClick.AddListener([&] { calls.push_back(1); });
    button.onClick.AddListener([&] { calls.push_back(2); });

    // The state has to stop both ways in, the pointer handler and the direct Click, and it tints
    // the white image to 0.7 grey.
    button.SetInteractable(false);
    EXPECT_TRUE(PixelIs(Shot("button_grey.png"), 160, 90, {0.7f, 0.7f, 0.7f, 1}, 0.01f));
    button.OnPointerClick(At(rt.ScreenCenter()));
    EXPECT_FALSE(button.Click());
    EXPECT_TRUE(calls.empty());

    button.SetInteractable(true);
    EXPECT_TRUE(PixelIs(Shot("button_white.png"), 160, 90, {1, 1, 1, 1}, 0.01f));
    button.OnPointerClick(At(rt.ScreenCenter()));
    // Listeners run in the order they were added. Neither of the refused clicks has left a call
    // behind.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    // An inactive object refuses the click even though its button is still interactable.
    rt.gameObject().SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(calls.size(), 2u);
}

// The slider's value, its fill and its listeners must agree after each change. The fill's right
// anchor is the fraction of the range, (value - 1) / 3 here, so 3 gives two thirds.
TEST_F(UiTest, SliderKeepsItsValueInRangeAndWholeWhenAsked) {
    GameObject& canvas = MakeCanvas();
    RectTransform& rt = Element(canvas, "Slider", {0.5f, 0.5f}, {0, 0}, {400, 40});
    Slider& slider = rt.gameObject().AddComponent<Slider>();
    RectTransform& fill = Element(rt.gameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetMinValue(1);
    slider.SetMaxValue(4);
    slider.SetWholeNumbers(true);
    ASSERT_EQ(heard, (std::vector<float>{1.f}));  // raising the minimum moved 0 up to 1
    heard.clear();
    struct Case {
        float set, value;
    };
    // Out-of-range values end at the nearest limit and the others round to the closest whole
    // number. The value -1e30 does not fit an int, so it has to be clamped before any conversion
    // to one. Seven settings give six calls, because 3.49 rounds to the 3 already held.
    const Case cases[] = {{2.4f, 2}, {2.6f, 3}, {3.49f, 3}, {0.f, 1}, {9.f, 4}, {-1e30f, 1}, {4.f, 4}};
    for (const Case& c : cases) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.value) << "set " << c.set;
        EXPECT_NEAR(fill.AnchorMax().x, (c.value - 1) / 3, 1e-6f);
    }
    // Only changes are heard: 3.49 -> 3 and 4 -> 4 repeat the value.
    EXPECT_EQ(heard, (std::vector<float>{2, 3, 1, 4, 1, 4}));
    slider.SetValueWithoutNotify(2);
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(heard.size(), 6u);
    // The value was 2. Clamping gives 1.5, and rounding that would lead back to 2, outside the
    // range; the result must be 1, the only whole number from 1 to 1.5.
    slider.SetMaxValue(1.5f);  // the value follows the range down
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(UiTest, PressingAndDraggingASliderFollowsThePointer) {
    OpenScreen(1920, 1080);
    GameObject& canvas = MakeCanvas();
    RectTransform& rt = Element(canvas, "Volume", {0.5f, 0.5f}, {0, 0}, {1000, 60});
    rt.gameObject().AddComponent<Image>();
    Slider& slider = rt.gameObject().AddComponent<Slider>();
    slider.SetMinValue(0.0001f);
    slider.SetMaxValue(1.f);
    // The slider runs from 460 to 1460 on this screen, so 750 pixels in is three quarters of the
    // range. The minimum of 0.0001 shifts the result by far less than the tolerance.
    slider.OnPointerDown(At({460 + 750, 540}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    slider.OnDrag(At({100, 540}));  // dragged past the left end
    EXPECT_NEAR(slider.Value(), 0.0001f, 1e-6f);
    // Without this the drag to the right end would set the value to 1.
    slider.SetInteractable(false);
    slider.OnDrag(At({1460, 540}));
    EXPECT_NEAR(slider.Value(), 0.0001f, 1e-6f);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject& canvas = MakeCanvas();
    RectTransform& rt = Element(canvas, "Toggle", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Toggle& toggle = rt.gameObject().AddComponent<Toggle>();
    Image& check =
        Element(rt.gameObject(), "Check", {0.5f, 0.5f}, {0, 0}, {80, 80}).gameObject().AddComponent<Image>();
    toggle.SetCheckmark(&check);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // A new toggle starts switched on, so the first click turns it off.
    EXPECT_TRUE(check.Enabled());
    toggle.OnPointerClick(At(rt.ScreenCenter()));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(true);
    // The second call changes nothing and must not be heard. The silent setter after it still has
    // to hide the checkmark, which is checked at the end, so the listeners hear only false and
    // true.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check.Enabled());
}

// A hit gives two answers: the graphic that was touched and the object that should react. For a
// label inside a button they differ, for a plain image they are the same object. The cases take
// the top element away step by step and look at what comes next.
TEST_F(UiTest, RaycastFindsTheTopmostElementAndItsControl) {
    OpenScreen(1920, 1080);
    GameObject& canvas = MakeCanvas();
    RectTransform& back = Element(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {800, 800});
    back.gameObject().AddComponent<Image>();
    RectTransform& button = Element(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {300, 150});
    button.gameObject().AddComponent<Image>();
    button.gameObject().AddComponent<Button>();
    RectTransform& label = Element(button.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {300, 150});
    label.gameObject().AddComponent<Text>("OK");
    const Vec2 centre{960, 540};

    UIHit hit = UI::Raycast(centre);
    EXPECT_EQ(hit.graphic, label.gameObject().GetComponent<Text>());  // the label is drawn last...
    EXPECT_EQ(hit.object, &button.gameObject());                      // ...and its button receives the press
    // 1260 across lies beyond the button, which ends at 1110, but within the backdrop, which ends
    // at 1360.
    EXPECT_EQ(UI::Raycast({960 + 300, 540}).object, &back.gameObject());
    EXPECT_FALSE(UI::Raycast({10, 10}));

    label.gameObject().GetComponent<Text>()->SetRaycastTarget(false);
    EXPECT_EQ(UI::Raycast(centre).graphic, button.gameObject().GetComponent<Image>());
    // Later siblings are drawn over earlier ones, and hits follow the drawing order, so going
    // first puts the button behind the backdrop.
    button.transform().SetAsFirstSibling();  // now drawn under the backdrop
    EXPECT_EQ(UI::Raycast(centre).object, &back.gameObject());
    back.gameObject().SetActive(false);
    EXPECT_EQ(UI::Raycast(centre).object, &button.gameObject());
    // With the backdrop inactive, a button scaled to nothing leaves no element at the centre, and
    // the hit is empty.
    button.transform().SetLocalScale({0, 0, 1});  // popped to nothing
    EXPECT_FALSE(UI::Raycast(centre));

    // A canvas with a higher sorting order is hit first, wherever it was created.
    GameObject& overlay = MakeCanvas(10);
    Element(overlay, "Cover", {0.5f, 0.5f}, {0, 0}, {1920, 1080}).gameObject().AddComponent<Image>();
    // Created last but with the lowest order, so a search that went by creation would find this
    // one.
    GameObject& under = MakeCanvas(-1);
    Element(under, "Low", {0.5f, 0.5f}, {0, 0}, {1920, 1080}).gameObject().AddComponent<Image>();
    EXPECT_EQ(UI::Raycast(centre).object->Name(), "Cover");
}

// The list of listeners changes while it is being called. The first listener removes itself and
// adds another; the second must still be called in that round, and the new one only from the next.
// So 1 gives 1 and 11, and 2 gives 12 and then 102.
TEST(UiEvent, ListenersMayRemoveThemselvesAndAddOthersWhileFiring) {
    Event<int> e;
    std::vector<int> calls;
    // Declared ahead and captured by reference, because the id is known only once AddListener has
    // returned; the listener reads it later, when fired.
    int selfId = 0;
    selfId = e.AddListener([&](int v) {
        calls.push_back(v);
        e.RemoveListener(selfId);
        e.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    e.AddListener([&](int v) { calls.push_back(10 + v); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
    e.RemoveAllListeners();
    EXPECT_EQ(e.ListenerCount(), 0);
}

// A panel laid out for 1920x1080 shrinks into what a narrower canvas leaves inside the margins, never
// grows on a wider one, and sits centred in that area.
TEST_F(UiTest, FitInCanvasShrinksIntoTheMarginsAndCentresThere) {
    struct Case {
        int w, h;
        float scale;
    };
    // On 1440 the margins leave 1400 across for 1800, a scale of 0.778; the 920 left in height
    // would hold the 900 without shrinking, so the tighter side decides. On 2400 there is room to
    // grow to 1.31, but the scale stays at 1.
    for (const Case c : {Case{1920, 1080, 1.f}, Case{2400, 1080, 1.f}, Case{1440, 1080, 1400.f / 1800.f}}) {
        SCOPED_TRACE(c.w);
        OpenScreen(c.w, c.h);
        GameObject& canvas = MakeCanvas();
        RectTransform& panel = Element(canvas, "Panel", {0.5f, 0.5f}, {}, {1800, 900});
        auto& fit = panel.gameObject().AddComponent<FitInCanvas>();
        fit.left = fit.right = 20;
        fit.top = 140;
        fit.bottom = 20;
        fit.Fit();
        EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, c.scale);
        // The area is 140 short at the top and 20 at the bottom, so its middle lies (20 - 140) / 2
        // = -60 from the canvas centre. Equal side margins leave x at 0.
        EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, -60.f) << "centred below the top margin";
        EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 0.f);
        World::Get().Clear();
    }
}
