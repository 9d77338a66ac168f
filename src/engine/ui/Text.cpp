#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/Textures.h"
#include "engine/render/detail/UIDraw.h"

namespace engine {

Text::Text() : texture_(std::make_unique<detail::TextTexture>()) {}
Text::Text(std::string text) : text_(std::move(text)), texture_(std::make_unique<detail::TextTexture>()) {}
Text::~Text() = default;

Rect Text::DrawnRect(const Rect& rect) const {
    return {rect.x + drawn_.x, rect.y + drawn_.y, drawn_.width, drawn_.height};
}

void Text::DrawUI(detail::UIDrawContext& ctx, const Rect& r, const Transform::Affine& m) {
    const Color color = DrawColor();
    if (text_.empty() || fontSize_ <= 0.f || color.a <= 0.f) return;
    // Rasterised at the canvas scale alone, so a pulsing scale does not remake the texture.
    const int px = detail::SnapFontSize(fontSize_ * ctx.canvasScale);
    const float unitsPerPixel = fontSize_ / static_cast<float>(px);
    const int wrap = wrap_ && r.width > 0.f ? static_cast<int>(r.width / unitsPerPixel) : 0;
    const int h = HorizontalIndex(alignment_), v = VerticalIndex(alignment_);
    SDL_Texture* tex = texture_->Get(text_, px, wrap, h);
    if (!tex) return;
    const float w = texture_->Width() * unitsPerPixel, hh = texture_->Height() * unitsPerPixel;
    const float x0 = r.x + (r.width - w) * 0.5f * static_cast<float>(h);
    const float y0 = r.y + (r.height - hh) * 0.5f * static_cast<float>(v);
    drawn_ = {x0 - r.x, y0 - r.y, w, hh};
    const Color outline{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color.a};
    if (outlineWidth_ > 0.f && outline.a > 0.f) {
        if (!outline_) outline_ = std::make_unique<detail::TextTexture>();
        const int o = std::max(1, static_cast<int>(std::lround(outlineWidth_ * ctx.canvasScale)));
        // The outline's picture is the glyphs grown by o pixels each way: it sits o pixels out.
        if (SDL_Texture* t = outline_->Get(text_, px, wrap, h, o)) {
            const float d = static_cast<float>(o) * unitsPerPixel;
            const float ow = outline_->Width() * unitsPerPixel, oh = outline_->Height() * unitsPerPixel;
            detail::UIQuad(ctx, t, m, x0 - d, y0 + hh + d - oh, x0 - d + ow, y0 + hh + d, 0, 0, 1, 1,
                           detail::ToSdl(outline));
            drawn_ = {x0 - d - r.x, y0 + hh + d - oh - r.y, ow, oh};
        }
    }
    detail::UIQuad(ctx, tex, m, x0, y0, x0 + w, y0 + hh, 0, 0, 1, 1, detail::ToSdl(color));
}

}  // namespace engine
