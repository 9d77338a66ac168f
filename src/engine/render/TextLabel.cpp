/*
 * Draws a string as one textured quad in the world. The glyph texture is requested at a snapped
 * pixel size, then scaled back to world units, so snapping changes sharpness but not the em
 * height. The material contributes only its tint; the blend mode is fixed.
 */
#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/Textures.h"

namespace engine {

TextLabel::TextLabel() : texture_(std::make_unique<detail::TextTexture>()) {}
TextLabel::TextLabel(std::string text)
    : text_(std::move(text)), texture_(std::make_unique<detail::TextTexture>()) {}
// Defined here, where TextTexture is complete; the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
TextLabel::~TextLabel() = default;

void TextLabel::Draw(detail::DrawContext& ctx) {
    if (text_.empty() || size_ <= 0.f) return;
    const Color color = detail::Mul(color_, MaterialTint());
    if (color.a <= 0.f) return;
    const Transform::Affine m = transform().WorldMatrix();
    const float z = transform().Position().z;
    // Rasterise at the size the label has on screen without its own scale (tweened scales reuse it).
    const float parentScale = transform().Parent() ? std::hypot(transform().Parent()->WorldMatrix().d,
                                                                transform().Parent()->WorldMatrix().c)
                                                   : 1.f;
    // The label's own scale is left out here and reaches the quad only through the matrix, which
    // stretches the texture.
    const int px = detail::SnapFontSize(size_ * parentScale * ctx.projector.PixelsPerUnitAt(z));
    SDL_Texture* tex = texture_->Get(text_, px, 0, HorizontalIndex(alignment_));
    if (!tex) return;
    const float unitsPerPixel = size_ / static_cast<float>(px);
    const float w = texture_->Width() * unitsPerPixel, h = texture_->Height() * unitsPerPixel;
    // Index 0, 1 or 2 shifts the box by none, half or all of its width: a label 4 units wide
    // starts at 0, -2 or -4.
    const float x0 = -0.5f * w * static_cast<float>(HorizontalIndex(alignment_));
    const float y0 = -0.5f * h * static_cast<float>(VerticalIndex(alignment_));
    const Vec2 a = m.Apply({x0, y0}), b = m.Apply({x0 + w, y0}), c = m.Apply({x0 + w, y0 + h}),
               d = m.Apply({x0, y0 + h});
    const Vec3 corners[4] = {{a.x, a.y, z}, {b.x, b.y, z}, {c.x, c.y, z}, {d.x, d.y, z}};
    // Texture rows run top-down, so the bottom corners take v = 1.
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ctx.Quad(tex, SDL_BLENDMODE_BLEND, corners, uv, detail::ToSdl(color));
}

}  // namespace engine
