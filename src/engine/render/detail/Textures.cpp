#include "engine/render/detail/Textures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/platform/DataRoot.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine::detail {
namespace {

constexpr int kMinFont = 4, kMaxFont = 400;
// A text raster wider or taller than this gets no texture.
constexpr int kMaxTextSide = 4096;

std::map<int, TTF_Font*>& Fonts() {
    static std::map<int, TTF_Font*> fonts;
    return fonts;
}

struct Shared {  // textures of the current renderer
    SDL_Texture* dot = nullptr;
    int generation = -1;
};

Shared& SharedTextures() {
    static Shared s;
    return s;
}

std::vector<SDL_Texture*>& Retired() {
    static std::vector<SDL_Texture*> retired;
    return retired;
}
int retiredGeneration = -1;
// Starts at 1, so a drawnInFrame of 0 matches no early frame.
unsigned frameSerial = 1;

}  // namespace

void RetireTexture(SDL_Texture* texture) {
    if (!texture) return;
    if (retiredGeneration != Device().generation) Retired().clear();  // the old renderer freed them
    retiredGeneration = Device().generation;
    Retired().push_back(texture);
}

void DestroyRetiredTextures() {
    // If the renderer was replaced since the last retirement, the listed pointers dangle, so they
    // are dropped without a destroy call.
    if (retiredGeneration == Device().generation && Device().renderer)
        for (SDL_Texture* t : Retired()) SDL_DestroyTexture(t);
    Retired().clear();
    ++frameSerial;
}

unsigned FrameSerial() {
    return frameSerial;
}

void DestroyTextureNow(SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
    // A GL driver may keep the texture that the last draw sampled until another draw changes what is
    // sampled, deleted or not (Mesa does); one empty draw with no texture lets it go now, not after
    // the pixels of whatever replaces it are made.
    const SDL_Vertex none[3] = {};
    SDL_RenderGeometry(Device().renderer, nullptr, none, 3, nullptr, 0);
    SDL_RenderFlush(Device().renderer);
}

int SnapFontSize(float pixels) {
    // The negated comparison also sends NaN to the minimum.
    if (!(pixels > kMinFont)) return kMinFont;
    if (pixels >= kMaxFont) return kMaxFont;
    // Exact below 24 px (small text is where a pixel shows); ~12 % steps above.
    if (pixels < 24.f) return static_cast<int>(std::lround(pixels));
    // k is the nearest rung of the ladder: 50 px gives log(50/24) / log(1.125) = 6.23, so k = 6
    // and 24 * 1.125^6 = 48.7 rounds to 49.
    const float k = std::round(std::log(pixels / 24.f) / std::log(1.125f));
    return std::clamp(static_cast<int>(std::lround(24.f * std::pow(1.125f, k))), kMinFont, kMaxFont);
}

TTF_Font* UiFont(int pixelSize) {
    EnsureMediaLibraries();
    pixelSize = std::clamp(pixelSize, kMinFont, kMaxFont);
    auto& fonts = Fonts();
    if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(UiFontPath().c_str(), pixelSize);
    fonts[pixelSize] = font;  // a missing font is remembered too: no retry every frame
    return font;
}

// Clearing the map also forgets sizes that failed to open, so they are tried again. Font pointers
// handed out earlier are invalid afterwards.
void CloseFonts() {
    for (auto& [size, font] : Fonts())
        if (font) TTF_CloseFont(font);
    Fonts().clear();
}

TextTexture::~TextTexture() {
    Drop();
}

void TextTexture::Drop() {
    if (texture_ && generation_ == Device().generation && Device().renderer) RetireTexture(texture_);
    texture_ = nullptr;
    w_ = h_ = 0;
}

namespace {

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 0;
}

// The lines of `text`: its own breaks, and a break before each word that would pass `width` pixels (0:
// no wrapping). A word wider than the width stands alone on its line.
std::vector<std::string> WrappedLines(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        std::string line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', i), paragraph.size());
            const std::string word = paragraph.substr(i, space - i);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (width > 0 && !line.empty() && LineWidth(font, longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            i = space + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The lines drawn one by one and stacked a line skip apart, on a surface tall enough for the last one's
// descenders. align: 0 left, 1 centre, 2 right.
SDL_Surface* RenderLines(TTF_Font* font, const std::vector<std::string>& lines, int align, SDL_Color color) {
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    for (const std::string& line : lines) {
        SDL_Surface* p = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), color);
        parts.push_back(p);
        if (!p) continue;
        width = std::max(width, p->w);
        height = std::max(height, p->h);
    }
    SDL_Surface* out = nullptr;
    if (width > 0) {
        const int skip = TTF_FontLineSkip(font);
        out = SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(parts.size() - 1) * skip + height, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
        if (out) SDL_FillRect(out, nullptr, 0);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        if (out) {
            SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
            SDL_Rect at{(width - parts[i]->w) * align / 2, static_cast<int>(i) * TTF_FontLineSkip(font),
                        parts[i]->w, parts[i]->h};
            SDL_BlitSurface(parts[i], nullptr, out, &at);
        }
        SDL_FreeSurface(parts[i]);
    }
    return out;
}

}  // namespace

SDL_Surface* TextSurface(const std::string& text, int pixelSize, int wrapWidth, int align, int outline) {
    TTF_Font* font = UiFont(pixelSize);
    if (!font) return nullptr;
    // The fonts are shared by size: the outline is set for this picture only.
    TTF_SetFontOutline(font, std::max(0, outline));
    // Lines are broken and stacked here, each drawn on its own: the library's wrapped rendering cut the
    // last line's descenders ("jugando." lost the tails of its j and g).
    SDL_Surface* s = RenderLines(font, WrappedLines(font, text, wrapWidth), align, {255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    return s;
}

SDL_Texture* TextTexture::Get(const std::string& text, int pixelSize, int wrapWidth, int align, int outline) {
    RenderDevice& d = Device();
    if (!d.renderer) return nullptr;
    if (generation_ == d.generation && text == text_ && pixelSize == size_ && wrapWidth == wrap_ &&
        align == align_ && outline == outline_)
        return texture_;
    Drop();
    text_ = text;
    size_ = pixelSize;
    wrap_ = wrapWidth;
    align_ = align;
    outline_ = outline;
    generation_ = d.generation;
    if (text.empty()) return nullptr;
    SDL_Surface* s = TextSurface(text, pixelSize, wrapWidth, align, outline);
    if (!s) return nullptr;
    if (s->w <= kMaxTextSide && s->h <= kMaxTextSide) {
        texture_ = SDL_CreateTextureFromSurface(d.renderer, s);
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
            w_ = s->w;
            h_ = s->h;
        }
    }
    SDL_FreeSurface(s);
    return texture_;
}

SDL_Texture* DotTexture() {
    RenderDevice& d = Device();
    Shared& s = SharedTextures();
    if (!d.renderer) return nullptr;
    if (s.generation == d.generation) return s.dot;
    s = Shared{};
    // Marked before the surface is made: a failure leaves dot null for this renderer and is not
    // retried.
    s.generation = d.generation;
    constexpr int n = 64;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    auto* px = static_cast<Uint32*>(surf->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            // Distance is 0 at the centre and 1 at the edge. Alpha is full up to 0.75 and reaches
            // 0 at 1, so 0.875 gives one half.
            const float a = Clamp01((1.f - std::sqrt(dx * dx + dy * dy)) * 4.f);  // solid disc, soft rim
            // pitch / 4 is the row stride in pixels, which may exceed n. Colour stays white even
            // where alpha is 0, so filtering does not darken the rim.
            px[y * (surf->pitch / 4) + x] = (static_cast<Uint32>(a * 255.f + 0.5f) << 24) | 0xFFFFFFu;
        }
    s.dot = SDL_CreateTextureFromSurface(d.renderer, surf);
    SDL_FreeSurface(surf);
    if (s.dot) SDL_SetTextureBlendMode(s.dot, SDL_BLENDMODE_BLEND);
    return s.dot;
}

}  // namespace engine::detail
