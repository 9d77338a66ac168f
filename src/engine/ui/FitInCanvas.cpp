/*
 * Reads the canvas size and the element's size delta each frame, then overwrites its local scale
 * and anchored position.
 */
#include "engine/ui/FitInCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void FitInCanvas::Update() {
    Fit();
}

void FitInCanvas::Fit() {
    auto* r = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = r ? r->GetCanvas() : nullptr;
    if (!canvas) return;
    const Vec2 lienzo = canvas->Size();
    // The size delta equals the element's size only while its anchors coincide.
    const Vec2 size = r->SizeDelta();
    if (size.x <= 0.f || size.y <= 0.f) return;
    // A 1920x1080 element on a 1440x1080 canvas without margins gets min(1, 0.75, 1) = 0.75.
    const float scale =
        std::min({1.f, (lienzo.x - left - right) / size.x, (lienzo.y - top - bottom) / size.y});
    transform().SetLocalScale({scale, scale, 1.f});
    r->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

}  // namespace engine
