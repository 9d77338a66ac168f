/*
 * Turns the live canvases into flat lists of placed graphics, which hit testing, the layout report
 * and drawing all use. CollectCanvas lays out a canvas root, then Collect walks down from it and
 * carries the rectangle and screen matrix along. Drawing reads the list forwards and Raycast reads
 * it backwards, so what is drawn last is hit first. Raycast and DrawCanvases share one scratch
 * vector, while Drawn fills its own.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/detail/UIDraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

struct Placed {
    Graphic* graphic;
    ComponentHandle handle;  // a graphic's draw may destroy one placed after it
    Rect rect;
    Transform::Affine toScreen;
};

// Every drawable graphic of the canvas in draw order (parents before children, siblings in order).
void Collect(const GameObject& object, const Rect& rect, const Transform::Affine& m,
             std::vector<Placed>& out) {
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled())
            out.push_back({g, g->Handle(), rect, m});
    // Skipping an inactive child also skips everything below it, because the walk does not go down
    // into it.
    for (const Transform* child : object.transform().Children()) {
        const GameObject& o = child->Owner();
        if (!o.ActiveSelf()) continue;
        Rect r;
        Transform::Affine cm;
        if (const RectTransform* rt = o.GetComponent<RectTransform>()) {
            rt->Place(rect, m, r, cm);
        } else {
            // Without a RectTransform the object passes on its parent's rectangle and matrix
            // unchanged.
            r = rect;
            cm = m;
        }
        Collect(o, r, cm, out);
    }
}

void CollectCanvas(const Canvas& canvas, std::vector<Placed>& out) {
    // Cleared before the layout test, so a canvas that fails it leaves an empty list and not the
    // previous canvas's graphics.
    out.clear();
    Rect rect;
    Transform::Affine m;
    if (LayoutUiObject(canvas.gameObject(), rect, m)) Collect(canvas.gameObject(), rect, m, out);
}

// Sized at start for a screen's worth of graphics, so that the first press does not grow it.
std::vector<Placed> gScratch = [] {
    std::vector<Placed> v;
    v.reserve(256);
    return v;
}();

std::vector<Placed>& Scratch() {
    return gScratch;
}

bool Hits(const Placed& p, Vec2 screen) {
    const Transform::Affine& m = p.toScreen;
    // A determinant near zero has no usable inverse; a scale of 0 on one axis gives exactly that,
    // and the graphic then cannot be hit.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
    return p.rect.Contains(m.Inverse().Apply(screen));
}

// The control test comes before the canvas test, so a control on the canvas object itself still
// receives the pointer.
GameObject* Receiver(Graphic& g) {
    for (Transform* t = &g.transform(); t; t = t->Parent()) {
        if (t->Owner().GetComponent<Selectable>()) return &t->Owner();
        if (t->Owner().GetComponent<Canvas>()) break;
    }
    return &g.gameObject();
}

}  // namespace

UIHit UI::Raycast(Vec2 screenPoint) {
    const HandleList<Canvas>& canvases = Canvas::All();
    auto& placed = Scratch();
    // The test reads i before lowering it, so the unsigned counter ends at 0 and an empty list is
    // not entered.
    for (std::size_t i = canvases.Handles().size(); i-- > 0;) {
        Canvas* canvas = canvases.At(i);
        if (!canvas) continue;
        CollectCanvas(*canvas, placed);
        for (auto p = placed.rbegin(); p != placed.rend(); ++p)
            if (p->graphic->RaycastTarget() && Hits(*p, screenPoint))
                return {Receiver(*p->graphic), p->graphic};
    }
    return {};
}

namespace {

Rect ScreenBox(const Rect& r, const Transform::Affine& m) {
    const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                       m.Apply({r.x + r.width, r.y + r.height})};
    // A turned matrix can make any corner the extreme one, so all four count: a 2 by 2 square
    // turned by 45 degrees gets a box about 2.83 wide.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<UIDrawn> UI::Drawn() {
    std::vector<UIDrawn> out;
    std::vector<Placed> placed;
    for (Canvas* canvas : Canvas::All()) {
        CollectCanvas(*canvas, placed);
        for (const Placed& p : placed)
            out.push_back({p.graphic, ScreenBox(p.graphic->DrawnRect(p.rect), p.toScreen),
                           ScreenBox(p.rect, p.toScreen)});
    }
    return out;
}

namespace detail {

void UIQuad(UIDrawContext& ctx, SDL_Texture* texture, const Transform::Affine& m, float x0, float y0,
            float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color color) {
    const Vec2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
    // Positions here grow upwards but SDL's grow downwards, so v is flipped here and y in the loop
    // below.
    const SDL_FPoint uv[4] = {{u0, 1.f - v0}, {u1, 1.f - v0}, {u1, 1.f - v1}, {u0, 1.f - v1}};
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex* v = ctx.list.AddQuad(texture, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 6; ++i) {
        const int k = order[i];
        v[i] = {{p[k].x, ctx.screenHeight - p[k].y}, color, uv[k]};
    }
}

void DrawCanvases(DrawList& list, int screenHeight) {
    // Raycast refills this same vector, so it must not be called from inside a DrawUI.
    auto& placed = Scratch();
    for (Canvas* canvas : Canvas::All()) {
        CollectCanvas(*canvas, placed);
        UIDrawContext ctx{list, static_cast<float>(screenHeight), canvas->ScaleFactor()};
        for (Placed& p : placed)
            if (World::Get().Alive(p.handle)) p.graphic->DrawUI(ctx, p.rect, p.toScreen);
    }
}

}  // namespace detail
}  // namespace engine
