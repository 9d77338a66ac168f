/*
 * Turns a sprite into textured quads placed by its object's world matrix. Draw and Bounds build
 * the same local rectangle from Size and the sprite's pivot, then transform its corners, so the
 * bounds match the drawn area. Draw works out how fine a texture the screen needs, fetches it and
 * emits one quad per tile; without a sprite, a visible colour or a texture it emits nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/Textures.h"

namespace engine {

Vec2 SpriteRenderer::Size() const {
    // Both components must be positive for the set size to count; (3, 0) still gives the sprite's
    // own size.
    if (size_.x > 0 && size_.y > 0) return size_;
    return sprite_ ? sprite_->WorldSize() : Vec2{};
}

Rect SpriteRenderer::Bounds() const {
    const Transform::Affine m = transform().WorldMatrix();
    if (!sprite_) return {m.tx, m.ty, 0, 0};
    const Vec2 size = Size(), pivot = sprite_->Pivot();
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y}, hi{lo.x + size.x, lo.y + size.y};
    // Under rotation any corner can be the extreme one, so all four are transformed before taking
    // the minimum and maximum.
    const Vec2 c[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(detail::DrawContext& ctx) {
    if (!sprite_) return;
    const Color color = detail::Mul(color_, MaterialTint());
    if (color.a <= 0.f) return;
    const Transform::Affine m = transform().WorldMatrix();
    const float z = transform().Position().z;
    const Vec2 size = Size(), pivot = sprite_->Pivot();
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const float spriteW = sprite_->WorldSize().x;
    // One tile = one copy of the sprite across x (the whole size when not tiling).
    const float tileW = (tileX_ && spriteW > 1e-4f) ? spriteW : size.x;
    // The small bias stops rounding from adding a sliver tile: a ratio of 3.00001 gives 3 copies,
    // while 2.5 also gives 3, the last one cut.
    const int tiles =
        tileW > 1e-6f ? std::clamp(static_cast<int>(std::ceil(size.x / tileW - 1e-4f)), 1, 256) : 1;

    const float scaleX = std::hypot(m.a, m.b);
    const float pixelsPerUnit = ctx.projector.PixelsPerUnitAt(z);
    // Raster pixels per natural pixel: a 100-pixel sprite 1 unit wide, at scale 2 and 150 screen
    // pixels per unit, needs 3.
    const float need =
        tileW * scaleX * pixelsPerUnit / static_cast<float>(std::max(1, sprite_->PixelWidth()));
    SDL_Texture* tex = detail::SpriteTexture(*sprite_, need);
    if (!tex) return;
    const SDL_Color c = detail::ToSdl(color);
    const SDL_BlendMode blend = detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha);
    const float v0 = flipY_ ? 0.f : 1.f, v1 = 1.f - v0;  // texture rows run top-down
    for (int i = 0; i < tiles; ++i) {
        const float x0 = lo.x + tileW * static_cast<float>(i);
        const float x1 = std::min(x0 + tileW, lo.x + size.x);
        // A cut tile shows only part of the picture: half a tile takes u 0 to 0.5, or 1 to 0.5
        // when flipped.
        const float frac = tileW > 0 ? (x1 - x0) / tileW : 1.f;
        float u0 = 0.f, u1 = frac;
        if (flipX_) {
            u0 = 1.f;
            u1 = 1.f - frac;
        }
        const Vec2 a = m.Apply({x0, lo.y}), b = m.Apply({x1, lo.y}), cc = m.Apply({x1, lo.y + size.y}),
                   d = m.Apply({x0, lo.y + size.y});
        const Vec3 corners[4] = {{a.x, a.y, z}, {b.x, b.y, z}, {cc.x, cc.y, z}, {d.x, d.y, z}};
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        ctx.Quad(tex, blend, corners, uv, c);
    }
}

}  // namespace engine
