#pragma once
// Engine-internal: drawing the canvases and the quads UI graphics are made of.

#include "engine/core/Transform.h"
#include "engine/render/detail/Draw.h"

namespace engine::detail {

struct UIDrawContext {
    DrawList& list;
    float screenHeight;  // for turning bottom-up screen y into SDL's top-down rows
    float canvasScale;   // screen pixels per canvas unit
};

// A rectangle of local space (x0, y0)-(x1, y1) with texture coordinates (u0, v0)-(u1, v1) (v = 0 at
// the picture's bottom), mapped to the screen.
void UIQuad(UIDrawContext& ctx, SDL_Texture* texture, const Transform::Affine& toScreen, float x0, float y0,
            float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color color);

// Every live canvas, bottom first, into the list (flushed by the caller).
void DrawCanvases(DrawList& list, int screenHeight);

}  // namespace engine::detail
