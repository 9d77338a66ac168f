/*
 * Draws a picture as textured quads in the rectangle's local units, which the matrix maps to the
 * screen. The rectangle is first narrowed to the sprite's aspect where that applies, and a texture
 * is requested for the size it will have on screen. A sliced sprite then becomes up to nine quads,
 * while the other types share one quad that a fill cuts short. Layout checks get their rectangle
 * from the same fitting step, so it matches the area drawn before any fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/detail/Textures.h"
#include "engine/render/detail/UIDraw.h"

namespace engine {

Rect Image::Fitted(const Rect& rect) const {
    Rect r = rect;
    if (!sprite_ || !preserveAspect_ || type_ == ImageType::Sliced || r.width <= 0.f || r.height <= 0.f)
        return r;
    // With a 200x100 sprite the aspect is 2: a 300x100 rectangle is too wide, so the picture
    // becomes 200 wide and moves 50 right, leaving equal gaps.
    const float aspect = static_cast<float>(sprite_->PixelWidth()) / std::max(1, sprite_->PixelHeight());
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    }
    return r;
}

Rect Image::DrawnRect(const Rect& rect) const {
    return Fitted(rect);
}

void Image::DrawUI(detail::UIDrawContext& ctx, const Rect& rectIn, const Transform::Affine& m) {
    const Color color = DrawColor();
    if (color.a <= 0.f || rectIn.width <= 0.f || rectIn.height <= 0.f) return;
    const SDL_Color c = detail::ToSdl(color);
    Rect r = rectIn;
    const float screenScale = std::hypot(m.a, m.b);  // screen pixels per local unit
    SDL_Texture* tex = nullptr;
    if (sprite_) {
        r = Fitted(rectIn);
        // Screen pixels per sprite pixel. Sliced borders keep a fixed size in units, so their
        // density ignores the rectangle; otherwise it follows the drawn width.
        float need;
        if (type_ == ImageType::Sliced)
            need = screenScale * 100.f / sprite_->PixelsPerUnit();
        else
            need = r.width * screenScale / static_cast<float>(std::max(1, sprite_->PixelWidth()));
        tex = detail::SpriteTexture(*sprite_, need);
        // A null texture means a plain colour box further down, so a sprite whose texture is
        // unavailable has to stop here.
        if (!tex) return;
    }
    if (type_ == ImageType::Sliced && sprite_) {
        const Vec4 b = sprite_->Border();
        const float w = static_cast<float>(sprite_->PixelWidth()),
                    h = static_cast<float>(sprite_->PixelHeight());
        const float toUnits = 100.f / sprite_->PixelsPerUnit();
        float l = b.x * toUnits, bo = b.y * toUnits, rr = b.z * toUnits, t = b.w * toUnits;
        // Borders wider than the rectangle shrink together.
        const float fx = (l + rr) > r.width ? r.width / (l + rr) : 1.f;
        const float fy = (bo + t) > r.height ? r.height / (bo + t) : 1.f;
        l *= fx;
        rr *= fx;
        bo *= fy;
        t *= fy;
        const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
        const float ys[4] = {r.y, r.y + bo, r.y + r.height - t, r.y + r.height};
        // Texture cuts stay at the full border even when the drawn borders shrink, so corners are
        // squeezed rather than cropped.
        const float us[4] = {0.f, b.x / w, 1.f - b.z / w, 1.f};
        const float vs[4] = {0.f, b.y / h, 1.f - b.w / h, 1.f};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    detail::UIQuad(ctx, tex, m, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1],
                                   vs[j + 1], c);
        return;
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (type_ == ImageType::Filled) {
        if (fillAmount_ <= 0.f) return;
        // Position and texture coordinate are cut by the same fraction, so the picture is cropped,
        // not squashed: 0.25 from the right keeps the last quarter of the width and starts at u =
        // 0.75.
        const float f = fillAmount_;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fillOrigin_ == 0) {
                x1 = x0 + r.width * f;
                u1 = f;
            } else {
                x0 = x1 - r.width * f;
                u0 = 1.f - f;
            }
        } else {
            if (fillOrigin_ == 0) {
                y1 = y0 + r.height * f;
                v1 = f;
            } else {
                y0 = y1 - r.height * f;
                v0 = 1.f - f;
            }
        }
    }
    detail::UIQuad(ctx, tex, m, x0, y0, x1, y1, u0, v0, u1, v1, c);
}

}  // namespace engine
