// The UI widgets on a 1920x1080 reference canvas: a sliced panel with a title, sliders, toggles, an
// interactable and a greyed button, and HUD counters anchored to the corners.

#include "Sandbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;

// Lays out a canvas from nested rectangles: Rect creates an object with its placement, Picture and
// Label add an image or text to one, and MakeSlider joins several into a widget. Build creates the
// canvas first, since every helper needs an existing parent object. One vector serves as both
// anchor and pivot, so an offset runs from a corner or edge of the parent to the same corner or
// edge of the child, and offsets inward from the top or right are negative. The macro at the end
// makes Build selectable by name.
RectTransform& Rect(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = World::Get().CreateObject(name, &parent);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return rt;
}

Image& Picture(GameObject& parent, const char* name, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size) {
    return Rect(parent, name, anchor, pos, size)
        .gameObject()
        .AddComponent<Image>(Sprite::Load(sandbox::Asset(sprite)));
}

Text& Label(GameObject& parent, const char* text, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
            TextAlignment align = TextAlignment::MiddleCenter) {
    Text& t = Rect(parent, text, anchor, pos, size).gameObject().AddComponent<Text>(text);
    t.SetFontSize(fontSize);
    t.SetAlignment(align);
    return t;
}

// The root object carries both the bar image and the Slider. Beneath it, the fill and the handle
// share one area rectangle, so both are placed relative to the same span.
Slider& MakeSlider(GameObject& parent, const char* name, Vec2 pos, float value) {
    RectTransform& rt = Rect(parent, name, {0.5f, 0.5f}, pos, {560, 40});
    rt.gameObject().AddComponent<Image>().SetColor({0.25f, 0.3f, 0.45f, 1});
    RectTransform& area = Rect(rt.gameObject(), "Fill Area", {0, 0}, {0, 0}, {0, 0});
    // Rect pins both anchors to the bottom-left corner. Spreading them to opposite corners, with
    // zero offset and size, makes the area cover the whole bar.
    area.SetAnchors({0, 0}, {1, 1});
    RectTransform& fill = Rect(area.gameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.gameObject().AddComponent<Image>().SetColor({0.35f, 0.8f, 0.3f, 1});
    RectTransform& handle = Rect(area.gameObject(), "Handle", {0, 0}, {0, 0}, {64, 28});
    // Rect left the pivot at the bottom-left anchor. Centring it puts the middle of the handle,
    // not its corner, at the handle's position.
    handle.SetPivot({0.5f, 0.5f});
    handle.gameObject().AddComponent<Image>(
        Sprite::Load(sandbox::Asset("sprites/ui/boton_redondo_azul.svg")));
    Slider& s = rt.gameObject().AddComponent<Slider>();
    s.SetFillRect(&fill);
    s.SetHandleRect(&handle);
    // The value is set last, when the slider already has both rectangles.
    s.SetValue(value);
    return s;
}

void Build() {
    GameObject& cam = World::Get().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor({0.3f, 0.6f, 0.85f, 1});

    GameObject& canvas = World::Get().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();

    // HUD: coins top-left, pause top-right, stars bottom-centre.
    Picture(canvas, "Moneda", "sprites/ui/moneda.svg", {0, 1}, {40, -40}, {110, 110});
    // The text starts 15 units right of the icon (40 + 110 + 15 = 165). Both are centred 95 below
    // the top: 40 + 110 / 2 and 50 + 90 / 2. The second row repeats this 130 lower.
    Label(canvas, "1250", {0, 1}, {165, -50}, {300, 90}, 64, TextAlignment::MiddleLeft);
    Picture(canvas, "Diamante", "sprites/ui/diamante.svg", {0, 1}, {40, -170}, {110, 110});
    Label(canvas, "12", {0, 1}, {165, -180}, {300, 90}, 64, TextAlignment::MiddleLeft);
    Picture(canvas, "Pausa", "sprites/ui/boton_pausa.svg", {1, 1}, {-40, -40}, {150, 150})
        .gameObject()
        .AddComponent<Button>();
    // Offsets of -170, 0 and 170 with a width of 150 leave gaps of 20.
    for (int i = 0; i < 3; ++i)
        Picture(canvas, "Estrella", i < 2 ? "sprites/ui/estrella_llena.svg" : "sprites/ui/estrella_vacia.svg",
                {0.5f, 0}, {static_cast<float>(i - 1) * 170.f, 40}, {150, 150});

    // The options panel.
    Image& panel = Picture(canvas, "Panel", "sprites/ui/panel.svg", {0.5f, 0.5f}, {0, 30}, {1000, 700});
    Sprite* panelSprite = Sprite::Load(sandbox::Asset("sprites/ui/panel.svg"));
    // The border marks the strips along each side that sliced drawing keeps apart from the
    // stretched middle. The sprite pointer is null when loading fails, hence the check.
    if (panelSprite) panelSprite->SetBorder(90, 90, 90, 90);
    panel.SetType(ImageType::Sliced);
    GameObject& p = panel.gameObject();
    Label(p, "Opciones", {0.5f, 1}, {0, -40}, {800, 110}, 80).SetColor({0.2f, 0.3f, 0.55f, 1});
    Label(p, "Música", {0, 1}, {90, -190}, {300, 60}, 48, TextAlignment::MiddleLeft)
        .SetColor({0.25f, 0.25f, 0.3f, 1});
    // The caption hangs from the panel's top but the slider is placed from its centre. With a
    // height of 700 the caption's middle is 350 - 190 - 30 = 130 above the centre, close to the
    // slider's 140. Changing the panel height moves the two apart.
    MakeSlider(p, "SliderMusica", {120, 140}, 0.8f);
    Label(p, "Sonidos", {0, 1}, {90, -290}, {300, 60}, 48, TextAlignment::MiddleLeft)
        .SetColor({0.25f, 0.25f, 0.3f, 1});
    MakeSlider(p, "SliderSonidos", {120, 40}, 0.3f);
    const char* rates[] = {"30", "60", "999"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& t =
            Rect(p, rates[i], {0.5f, 0.5f}, {-220.f + 220.f * static_cast<float>(i), -110}, {180, 100});
        t.gameObject()
            .AddComponent<Image>(Sprite::Load(sandbox::Asset("sprites/ui/boton_redondo_azul.svg")))
            .SetPreserveAspect(true);
        Toggle& toggle = t.gameObject().AddComponent<Toggle>();
        // Anchored top-right and pushed out by 20, the star overhangs the corner, with 50 of its
        // 70 units still over the button.
        Image& check =
            Picture(t.gameObject(), "Check", "sprites/ui/estrella_llena.svg", {1, 1}, {20, 20}, {70, 70});
        toggle.SetCheckmark(&check);
        // Sets the starting state without raising a change event; the last choice, "999", starts
        // on.
        toggle.SetIsOnWithoutNotify(i == 2);
        Label(t.gameObject(), rates[i], {0.5f, 0.5f}, {0, 0}, {180, 100}, 44);
    }
    Image& play =
        Picture(p, "BotonJugar", "sprites/ui/boton_alargado_verde.svg", {0.5f, 0}, {-220, 50}, {380, 136});
    play.gameObject().AddComponent<Button>();
    Label(play.gameObject(), "Jugar", {0.5f, 0.5f}, {0, 8}, {380, 136}, 56);
    Image& locked =
        Picture(p, "BotonBloqueado", "sprites/ui/boton_alargado_verde.svg", {0.5f, 0}, {220, 50}, {380, 136});
    // Same art as the play button, so a difference in look comes from the interactable state.
    locked.gameObject().AddComponent<Button>().SetInteractable(false);
    Label(locked.gameObject(), "Tienda", {0.5f, 0.5f}, {0, 8}, {380, 136}, 56);
}

}  // namespace

SANDBOX_DEMO("ui", "canvas, sliced panel, text, sliders, toggles, buttons", Build);
