/*
 * Draws a label from a cached glyph texture, with an optional second texture for its outline. Each
 * draw snaps the font size to screen pixels, finds the size that fits the rectangle, then places
 * the texture by alignment. The outline goes down first so the glyphs cover it. The area covered
 * is stored relative to the rectangle's corner, and DrawnRect reads it back later.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Textures.h"
#include "engine/render/detail/UIDraw.h"

namespace engine {

Text::Text() : texture_(std::make_unique<detail::TextTexture>()) {}
Text::Text(std::string text) : text_(std::move(text)), texture_(std::make_unique<detail::TextTexture>()) {}
// Defined here because destroying the unique_ptr members needs the complete TextTexture type,
// which the header only forward declares.
Text::~Text() = default;

Rect Text::DrawnRect(const Rect& rect) const {
    return {rect.x + drawn_.x, rect.y + drawn_.y, drawn_.width, drawn_.height};
}

int Text::FittedSize(int px, int wrap, int align, const Rect& r, float unitsPerPixel) {
    // Measuring can rasterise the text several times, so an unchanged text, base size, wrap and
    // rectangle reuse the last answer.
    if (fit_.text == text_ && fit_.base == px && fit_.wrap == wrap && fit_.width == r.width &&
        fit_.height == r.height)
        return fit_.size;
    int size = px;
    // Down in steps to half the size at most; what does not fit even then overflows, for the layout
    // checks to find.
    for (int step = 0; step < 8 && r.width > 0.f && r.height > 0.f; ++step) {
        if (!texture_->Get(text_, size, wrap, align)) break;
        const float w = static_cast<float>(texture_->Width()) * unitsPerPixel;
        const float hh = static_cast<float>(texture_->Height()) * unitsPerPixel;
        if (w <= r.width && hh <= r.height) break;
        const float scale = std::min(r.width / w, r.height / hh);
        // At base size 40, text 300 units wide in a 200-unit box goes to 26. Taking at least one
        // pixel off guarantees progress, and the floor is half the base rounded up, here 20.
        const int smaller =
            std::max(std::min(size - 1, static_cast<int>(static_cast<float>(size) * scale)), (px + 1) / 2);
        if (smaller >= size) break;
        size = smaller;
    }
    fit_ = {text_, px, wrap, r.width, r.height, size};
    return size;
}

void Text::DrawUI(detail::UIDrawContext& ctx, const Rect& r, const Transform::Affine& m) {
    const Color color = DrawColor();
    if (text_.empty() || fontSize_ <= 0.f || color.a <= 0.f) return;
    // Rasterised at the canvas scale alone, so a pulsing scale does not remake the texture.
    const int px = detail::SnapFontSize(fontSize_ * ctx.canvasScale);
    // Fixed by the unreduced size, so a texture made at a smaller fitted size covers fewer units
    // and really appears smaller.
    const float unitsPerPixel = fontSize_ / static_cast<float>(px);
    const int wrap = wrap_ && r.width > 0.f ? static_cast<int>(r.width / unitsPerPixel) : 0;
    const int h = HorizontalIndex(alignment_), v = VerticalIndex(alignment_);
    const int fitted = FittedSize(px, wrap, h, r, unitsPerPixel);
    SDL_Texture* tex = texture_->Get(text_, fitted, wrap, h);
    if (!tex) return;
    const float w = texture_->Width() * unitsPerPixel, hh = texture_->Height() * unitsPerPixel;
    // The index multiplies half the free width: with 100 units spare, 0 adds nothing, 1 adds 50
    // and 2 adds 100.
    const float x0 = r.x + (r.width - w) * 0.5f * static_cast<float>(h);
    const float y0 = r.y + (r.height - hh) * 0.5f * static_cast<float>(v);
    drawn_ = {x0 - r.x, y0 - r.y, w, hh};
    const Color outline{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color.a};
    if (outlineWidth_ > 0.f && outline.a > 0.f) {
        if (!outline_) outline_ = std::make_unique<detail::TextTexture>();
        // A thin outline on a small screen could round to zero pixels, so it is kept at one or
        // more.
        const int o = std::max(1, static_cast<int>(std::lround(outlineWidth_ * ctx.canvasScale)));
        // The outline's picture is the glyphs grown by o pixels each way: it sits o pixels out.
        if (SDL_Texture* t = outline_->Get(text_, fitted, wrap, h, o)) {
            const float d = static_cast<float>(o) * unitsPerPixel;
            const float ow = outline_->Width() * unitsPerPixel, oh = outline_->Height() * unitsPerPixel;
            // Aligned from the top left corner, so any difference in texture size falls to the
            // right and bottom.
            detail::UIQuad(ctx, t, m, x0 - d, y0 + hh + d - oh, x0 - d + ow, y0 + hh + d, 0, 0, 1, 1,
                           detail::ToSdl(outline));
            drawn_ = {x0 - d - r.x, y0 + hh + d - oh - r.y, ow, oh};
        }
    }
    detail::UIQuad(ctx, tex, m, x0, y0, x0 + w, y0 + hh, 0, 0, 1, 1, detail::ToSdl(color));
}

}  // namespace engine
