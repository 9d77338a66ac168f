#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/Textures.h"

namespace engine {
namespace {

constexpr int kMaxNatural = 8192;     // larger declared sizes are refused
constexpr int kMaxRasterSide = 4096;  // the largest texture a sprite may become
constexpr float kMinRasterScale = 1.f / 16.f;
constexpr float kStepsPerOctave = 8.f;
constexpr std::size_t kMaxFileBytes = 32u << 20;
constexpr std::size_t kSvgHeaderScan = 64u << 10;

std::unordered_map<std::string, std::unique_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Sized to the file when it is shorter than `max` (most pictures are a few KiB): no large buffer to
// clear per sprite.
std::string ReadPrefix(const std::string& path, std::size_t max) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size >= 0) max = std::min(max, static_cast<std::size_t>(size));
    std::string data(max, '\0');
    in.read(data.data(), static_cast<std::streamsize>(max));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

// Where attribute `name` is in the tag text, only where it starts an attribute (so "width" does not
// match "stroke-width"): [begin, end) spans the whole attribute, [valueAt, end - 1) its value.
struct AttributeSpan {
    std::size_t begin = 0, valueAt = 0, end = 0;
};

bool FindAttribute(const std::string& tag, const char* name, AttributeSpan& span) {
    const std::size_t n = std::strlen(name);
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + n;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        if (end == std::string::npos) return false;
        span = {at, i, end + 1};
        return true;
    }
    return false;
}

bool Attribute(const std::string& tag, const char* name, std::string& value) {
    AttributeSpan span;
    if (!FindAttribute(tag, name, span)) return false;
    value = tag.substr(span.valueAt, span.end - 1 - span.valueAt);
    return true;
}

// A plain length ("512", "512px", "512.5"); percentages and other units are not a natural size.
bool Length(const std::string& s, float& out) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(),
                              [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
               unit.end());
    if (!unit.empty() && unit != "px") return false;
    out = v;
    return std::isfinite(v) && v > 0;
}

// The root element's viewBox: x, y, width, height (both sizes positive).
bool ViewBox(const std::string& tag, float box[4]) {
    std::string a;
    if (!Attribute(tag, "viewBox", a)) return false;
    std::replace(a.begin(), a.end(), ',', ' ');
    const char* p = a.c_str();
    for (int k = 0; k < 4; ++k) {
        char* end = nullptr;
        box[k] = std::strtof(p, &end);
        if (end == p || !std::isfinite(box[k])) return false;
        p = end;
    }
    return box[2] > 0 && box[3] > 0;
}

bool SvgSize(const std::string& text, float& w, float& h) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) return false;
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) return false;
    const std::string tag = text.substr(open + 4, close - open - 4);
    std::string a, b;
    float vw = 0, vh = 0;
    bool haveBox = false;
    float box[4];
    if (ViewBox(tag, box)) {
        vw = box[2];
        vh = box[3];
        haveBox = true;
    }
    float aw = 0, ah = 0;
    const bool haveW = Attribute(tag, "width", a) && Length(a, aw);
    const bool haveH = Attribute(tag, "height", b) && Length(b, ah);
    if (haveW && haveH) {
        w = aw;
        h = ah;
    } else if (haveBox) {
        w = haveW ? aw : (haveH ? ah * vw / vh : vw);
        h = haveH ? ah : (haveW ? aw * vh / vw : vh);
    } else {
        return false;
    }
    return true;
}

bool PngSize(const std::string& head, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (head.size() < 24 || std::memcmp(head.data(), sig, 8) != 0 || head.compare(12, 4, "IHDR") != 0)
        return false;
    auto be = [&](std::size_t at) {
        const auto* u = reinterpret_cast<const unsigned char*>(head.data() + at);
        return (static_cast<std::uint32_t>(u[0]) << 24) | (u[1] << 16) | (u[2] << 8) | u[3];
    };
    const std::uint32_t uw = be(16), uh = be(20);
    if (uw == 0 || uh == 0 || uw > kMaxNatural || uh > kMaxNatural) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

SDL_RWops* OpenBounded(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    const Sint64 size = SDL_RWsize(rw);
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        SDL_RWclose(rw);
        return nullptr;
    }
    return rw;
}

SDL_Texture* Upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(detail::Device().renderer, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A vector raster this large is made in bands of rows, each uploaded and freed before the next is
// made: the whole raster's pixels never sit in memory beside the texture that takes them (a
// full-screen background would be 8 MB of each). A long straight slanted edge may sit up to a pixel
// from where the whole raster puts it: the rasteriser's fixed-point steps drift along an edge, and
// each band starts it exact.
constexpr int kBandRows = 256;
constexpr long long kBandedPixels = 1 << 20;

// The root element of an SVG document: where it is, its natural size and the user-space box shown.
struct SvgRoot {
    std::size_t open = 0, close = 0;  // at "<svg" and at its '>'
    float width = 0, height = 0;
    float box[4] = {};
};

// Bands are cut by giving each its own size and viewBox, which draws them exactly as the whole
// picture only when the root has a plain width and height whose shape its viewBox (if any) keeps
// and no aspect fitting of its own.
bool BandableRoot(const std::string& text, SvgRoot& root) {
    root.open = text.find("<svg");
    if (root.open == std::string::npos) return false;
    root.close = text.find('>', root.open);
    if (root.close == std::string::npos) return false;
    const std::string tag = text.substr(root.open + 4, root.close - root.open - 4);
    std::string w, h, fit;
    if (!Attribute(tag, "width", w) || !Length(w, root.width) || !Attribute(tag, "height", h) ||
        !Length(h, root.height) || Attribute(tag, "preserveAspectRatio", fit))
        return false;
    if (!ViewBox(tag, root.box)) {
        const float whole[4] = {0.f, 0.f, root.width, root.height};
        std::copy(whole, whole + 4, root.box);
        return true;
    }
    const float shape = (root.box[2] / root.box[3]) / (root.width / root.height);
    return std::fabs(shape - 1.f) < 1e-5f;
}

// The document with its root sized to `rows` rows of the raster from row `first` down, at `scale`
// raster pixels per natural pixel: the same picture, cut.
std::string BandDocument(const std::string& text, const SvgRoot& root, float scale, int first, int rows) {
    std::string tag = text.substr(root.open + 4, root.close - root.open - 4);
    for (const char* name : {"width", "height", "viewBox"}) {
        AttributeSpan span;
        if (FindAttribute(tag, name, span)) tag.erase(span.begin, span.end - span.begin);
    }
    const float unitsPerRow = root.box[3] / (root.height * scale);
    char size[200];
    std::snprintf(size, sizeof size, " width=\"%.9g\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                  root.width * scale, rows, root.box[0],
                  root.box[1] + static_cast<float>(first) * unitsPerRow, root.box[2],
                  static_cast<float>(rows) * unitsPerRow);
    return text.substr(0, root.open + 4) + size + tag + text.substr(root.close);
}

// The raster of IMG_LoadSizedSVG_RW(pw, ph), made band by band into one texture; nullptr when the
// document cannot be cut (it is then made whole).
SDL_Texture* UploadBands(SDL_RWops* rw, int pw, int ph) {
    std::size_t bytes = 0;
    char* data = static_cast<char*>(SDL_LoadFile_RW(rw, &bytes, 0));
    if (!data) return nullptr;
    const std::string text(data, bytes);
    SDL_free(data);
    SvgRoot root;
    if (!BandableRoot(text, root)) return nullptr;
    const float scale = std::min(static_cast<float>(pw) / root.width, static_cast<float>(ph) / root.height);
    const int w = static_cast<int>(std::ceil(root.width * scale)),
              h = static_cast<int>(std::ceil(root.height * scale));
    SDL_Texture* t = nullptr;
    for (int first = 0; first < h; first += kBandRows) {
        const int rows = std::min(kBandRows, h - first);
        const std::string band = BandDocument(text, root, scale, first, rows);
        SDL_RWops* in = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
        SDL_Surface* strip = in ? IMG_LoadSizedSVG_RW(in, w, rows) : nullptr;
        if (in) SDL_RWclose(in);
        const bool fits = strip && strip->w == w && strip->h == rows;
        if (fits && !t)
            t = SDL_CreateTexture(detail::Device().renderer, strip->format->format, SDL_TEXTUREACCESS_STATIC,
                                  w, h);
        const SDL_Rect rect{0, first, w, rows};
        const bool ok = fits && t && SDL_UpdateTexture(t, &rect, strip->pixels, strip->pitch) == 0;
        SDL_FreeSurface(strip);
        if (!ok) {
            if (t) SDL_DestroyTexture(t);
            return nullptr;
        }
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

Sprite::Sprite(std::string path, bool vector, int width, int height)
    : path_(std::move(path)),
      vector_(vector),
      width_(width),
      height_(height),
      raster_(std::make_unique<detail::SpriteRaster>()) {}

Sprite::~Sprite() {
    auto& r = *raster_;
    if (r.texture && r.generation == detail::Device().generation && detail::Device().renderer)
        SDL_DestroyTexture(r.texture);
}

Sprite* Sprite::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    const bool svg = EndsWith(path, ".svg");
    int w = 0, h = 0;
    if (svg) {
        float fw = 0, fh = 0;
        const std::string head = ReadPrefix(path, kSvgHeaderScan);
        if (head.empty() || !SvgSize(head, fw, fh)) return nullptr;
        if (fw > kMaxNatural || fh > kMaxNatural) return nullptr;
        w = std::max(1, static_cast<int>(std::lround(fw)));
        h = std::max(1, static_cast<int>(std::lround(fh)));
    } else if (EndsWith(path, ".png")) {
        if (!PngSize(ReadPrefix(path, 24), w, h)) return nullptr;
    } else {
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(path, svg, w, h);
    Sprite* raw = sprite.get();
    cache.emplace(path, std::move(sprite));
    return raw;
}

void Sprite::ClearCache() {
    Cache().clear();
}

float Sprite::RasterScale() const {
    return raster_->generation == detail::Device().generation && raster_->texture ? raster_->scale : 0.f;
}

namespace detail {
namespace {

SDL_Texture* MakeSpriteTexture(const Sprite& sprite, float pixelScale) {
    RenderDevice& d = Device();
    if (!d.renderer) return nullptr;
    SpriteRaster& r = sprite.Raster();
    if (r.generation != d.generation) {
        r = SpriteRaster{};  // the old renderer took its textures with it
        r.generation = d.generation;
    }
    if (r.failed) return r.texture;
    if (!sprite.IsVector()) {
        if (!r.texture) {
            EnsureMediaLibraries();
            SDL_RWops* rw = OpenBounded(sprite.Path());
            r.texture = rw ? Upload(IMG_LoadPNG_RW(rw)) : nullptr;
            if (rw) SDL_RWclose(rw);
            r.scale = 1.f;
            r.failed = r.texture == nullptr;
        }
        return r.texture;
    }
    // Eighth-octave steps of the natural size (a raster at most 9 % larger each way than drawn: whole
    // octaves would make a sprite drawn a little above its natural size four times the pixels), within
    // the texture limit.
    const float side = static_cast<float>(std::max(sprite.PixelWidth(), sprite.PixelHeight()));
    const float maxScale = static_cast<float>(kMaxRasterSide) / side;
    const float need = std::min(std::isfinite(pixelScale) ? pixelScale : 1.f, maxScale);
    const float step =
        std::ceil(kStepsPerOctave * std::log2(std::max(need, kMinRasterScale) / kMinRasterScale) - 1e-3f);
    const float want = std::min(kMinRasterScale * std::exp2(std::max(step, 0.f) / kStepsPerOctave), maxScale);
    if (r.texture && r.scale >= want) return r.texture;
    EnsureMediaLibraries();
    SDL_RWops* rw = OpenBounded(sprite.Path());
    if (!rw) {
        r.failed = true;
        return r.texture;
    }
    // The smaller raster goes first unless a batch of this frame holds it: a large sprite would
    // otherwise have both rasters and the new one's pixels in memory at once.
    if (r.texture && r.drawnInFrame != FrameSerial()) {
        DestroyTextureNow(r.texture);
        r.texture = nullptr;
    }
    // Both sides bound the raster, whatever aspect the file's own parser finds.
    const int pw = std::max(1, static_cast<int>(std::lround(sprite.PixelWidth() * want)));
    const int ph = std::max(1, static_cast<int>(std::lround(sprite.PixelHeight() * want)));
    SDL_Texture* t = static_cast<long long>(pw) * ph >= kBandedPixels ? UploadBands(rw, pw, ph) : nullptr;
    if (!t && SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) t = Upload(IMG_LoadSizedSVG_RW(rw, pw, ph));
    SDL_RWclose(rw);
    if (!t) {
        r.failed = r.texture == nullptr;
        return r.texture;
    }
    RetireTexture(r.texture);  // drawn earlier in this frame: its batches still use it
    r.texture = t;
    r.scale = want;
    return t;
}

}  // namespace

SDL_Texture* SpriteTexture(const Sprite& sprite, float pixelScale) {
    SDL_Texture* t = MakeSpriteTexture(sprite, pixelScale);
    if (t) sprite.Raster().drawnInFrame = FrameSerial();
    return t;
}

void ReleaseLargeSprites() {
    const RenderDevice& d = Device();
    for (auto& [path, sprite] : Cache()) {
        SpriteRaster& r = sprite->Raster();
        int w = 0, h = 0;
        if (!r.texture || r.generation != d.generation ||
            SDL_QueryTexture(r.texture, nullptr, nullptr, &w, &h) != 0 ||
            static_cast<long long>(w) * h < kBandedPixels)
            continue;
        DestroyTextureNow(r.texture);
        r.texture = nullptr;
        r.scale = 0.f;
    }
}

void ReleaseUndrawnSprites() {
    const RenderDevice& d = Device();
    for (auto& [path, sprite] : Cache()) {
        SpriteRaster& r = sprite->Raster();
        if (!r.texture || r.generation != d.generation || r.drawnInFrame == FrameSerial()) continue;
        SDL_DestroyTexture(r.texture);
        r.texture = nullptr;
        r.scale = 0.f;
    }
}

}  // namespace detail
}  // namespace engine
