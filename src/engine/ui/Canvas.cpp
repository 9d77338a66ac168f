#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> live;
    return live;
}

}  // namespace

Canvas::Canvas() {
    static std::uint64_t next = 0;
    serial_ = next++;
}

Canvas::~Canvas() {
    Canvas::OnDisable();
}

float Canvas::ScaleFactor() const {
    float w, h;
    Screen::SizeOrReference(w, h);
    const float lw = std::log2(w / std::max(1.f, reference_.x));
    const float lh = std::log2(h / std::max(1.f, reference_.y));
    return std::exp2(Lerp(lw, lh, match_));
}

Vec2 Canvas::Size() const {
    float w, h;
    Screen::SizeOrReference(w, h);
    const float s = ScaleFactor();
    return {w / s, h / s};
}

const std::vector<Canvas*>& Canvas::All() {
    auto& l = Live();
    // A total order (serials are unique), so the in-place sort gives the same result without the
    // temporary buffer a stable sort allocates.
    std::sort(l.begin(), l.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->serial_ < b->serial_;
    });
    return l;
}

void Canvas::OnEnable() {
    auto& l = Live();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Canvas::OnDisable() {
    auto& l = Live();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

}  // namespace engine
