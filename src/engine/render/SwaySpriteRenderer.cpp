/*
 * Draws a sprite as vertical slices whose top corners follow a sine wave while the bottom ones
 * stay put. Time and height offset are read from the material on each call, so nothing here stores
 * animation state. HeightOffset feeds both edges: the bottom adds it directly, the top receives it
 * through TopOffset. Tiling, texture choice and tint work as in the plain sprite renderer, with
 * each tile then split into slices.
 */
#include "engine/render/SwaySpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/Textures.h"

namespace engine {

float SwaySpriteRenderer::HeightOffset() const {
    const Material* m = GetMaterial();
    return m && sway_.heightProperty >= 0 ? m->GetFloat(sway_.heightProperty, 0.f) : 0.f;
}

Vec2 SwaySpriteRenderer::TopOffset(float worldX) const {
    const Material* m = GetMaterial();
    const float lift = HeightOffset();
    // Without a usable time property only the lift remains, so the top edge stays level with the
    // bottom's shift.
    if (!m || sway_.timeProperty < 0 || !m->HasProperty(sway_.timeProperty)) return {0, lift};
    const float t = m->GetFloat(sway_.timeProperty);
    // The floors keep both divisions below finite when a period or wavelength is set to zero.
    const float period = std::max(sway_.period, 1e-3f), wave = std::max(sway_.wavelength, 1e-3f);
    // With period 2.5 and wavelength 7, time 0.625 at x = 0 is a quarter turn, so the shift is the
    // full amplitude.
    const float phase = 2.f * kPi * (t / period + worldX / wave);
    return {sway_.amplitude * std::sin(phase), lift};
}

void SwaySpriteRenderer::Draw(detail::DrawContext& ctx) {
    const Sprite* sprite = GetSprite();
    if (!sprite) return;
    const Color color = detail::Mul(GetColor(), MaterialTint());
    if (color.a <= 0.f) return;
    const Transform::Affine m = transform().WorldMatrix();
    const float z = transform().Position().z;
    const Vec2 size = Size(), pivot = sprite->Pivot();
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const float spriteW = sprite->WorldSize().x;
    const float tileW = (TileX() && spriteW > 1e-4f) ? spriteW : size.x;
    const int tiles =
        tileW > 1e-6f ? std::clamp(static_cast<int>(std::ceil(size.x / tileW - 1e-4f)), 1, 256) : 1;
    // The count is a divisor below, so it must be at least 1.
    const int slices = std::clamp(sway_.slicesPerTile, 1, 64);

    const float scaleX = std::hypot(m.a, m.b);
    const float need = tileW * scaleX * ctx.projector.PixelsPerUnitAt(z) /
                       static_cast<float>(std::max(1, sprite->PixelWidth()));
    SDL_Texture* tex = detail::SpriteTexture(*sprite, need);
    if (!tex) return;
    const SDL_Color c = detail::ToSdl(color);
    const SDL_BlendMode blend = detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha);
    const float v0 = FlipY() ? 0.f : 1.f, v1 = 1.f - v0;  // texture rows run top-down
    const float lift = HeightOffset();
    // The lift is added after the matrix, so it is in world units and the object's scale and
    // rotation do not affect it.
    auto bottom = [&](float x) {
        const Vec2 p = m.Apply({x, lo.y});
        return Vec3{p.x, p.y + lift, z};
    };
    auto top = [&](float x) {
        const Vec2 p = m.Apply({x, lo.y + size.y});
        // Sampled at the transformed x, not the local one, so the wave runs on across separate
        // objects. The offset already includes the lift; adding it again would raise the top
        // twice.
        const Vec2 off = TopOffset(p.x);
        return Vec3{p.x + off.x, p.y + off.y, z};
    };
    for (int i = 0; i < tiles; ++i) {
        const float tx0 = lo.x + tileW * static_cast<float>(i);
        const float tx1 = std::min(tx0 + tileW, lo.x + size.x);
        for (int s = 0; s < slices; ++s) {
            const float x0 = tx0 + (tx1 - tx0) * static_cast<float>(s) / static_cast<float>(slices);
            // The same formula gives the next slice's x0, so neighbouring slices share their edge
            // and no gap opens as they bend.
            const float x1 = tx0 + (tx1 - tx0) * static_cast<float>(s + 1) / static_cast<float>(slices);
            // Dividing by the full tile width keeps a cut tile unsquashed: cut to half with 8
            // slices, its last slice spans u 0.4375 to 0.5.
            float u0 = (x0 - tx0) / tileW, u1 = (x1 - tx0) / tileW;
            if (FlipX()) {
                u0 = 1.f - u0;
                u1 = 1.f - u1;
            }
            const Vec3 corners[4] = {bottom(x0), bottom(x1), top(x1), top(x0)};
            const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            ctx.Quad(tex, blend, corners, uv, c);
        }
    }
}

}  // namespace engine
