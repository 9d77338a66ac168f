/*
 * Turns the screen size into canvas units and keeps the shared list of enabled canvases. Enabling
 * and disabling edit that list, and All() sorts it again on every call, so a changed sorting order
 * needs no notification.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

HandleList<Canvas>& Live() {
    static HandleList<Canvas> live;
    return live;
}

}  // namespace

Canvas::Canvas() {
    static std::uint64_t next = 0;
    serial_ = next++;
}

Canvas::~Canvas() {
    // All() dereferences what each handle resolves to, so a dying canvas must leave the list
    // first.
    Canvas::OnDisable();
}

float Canvas::ScaleFactor() const {
    float w, h;
    Screen::SizeOrReference(w, h);
    const float lw = std::log2(w / std::max(1.f, reference_.x));
    const float lh = std::log2(h / std::max(1.f, reference_.y));
    // Blending logarithms lets opposite ratios cancel: at match 0.5, twice the reference width and
    // half its height give 2^0 = 1.
    return std::exp2(Lerp(lw, lh, match_));
}

Vec2 Canvas::Size() const {
    float w, h;
    Screen::SizeOrReference(w, h);
    const float s = ScaleFactor();
    return {w / s, h / s};
}

const HandleList<Canvas>& Canvas::All() {
    HandleList<Canvas>& l = Live();
    // A total order (serials are unique), so the in-place sort gives the same result without the
    // temporary buffer a stable sort allocates.
    l.Sort([](ComponentHandle ha, ComponentHandle hb) {
        const Canvas& a = *static_cast<Canvas*>(World::Get().Resolve(ha));
        const Canvas& b = *static_cast<Canvas*>(World::Get().Resolve(hb));
        if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_;
        return a.serial_ < b.serial_;
    });
    return l;
}

void Canvas::OnEnable() {
    Live().Add(*this);
}

void Canvas::OnDisable() {
    Live().Remove(*this);
}

}  // namespace engine
