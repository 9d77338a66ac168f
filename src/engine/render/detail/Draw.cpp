#include "engine/render/detail/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/detail/RenderDevice.h"

namespace engine::detail {

SDL_Vertex* DrawList::Add(SDL_Texture* texture, SDL_BlendMode blend, int n) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(n));
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend)
        batches_.back().count += n;
    else
        batches_.push_back({texture, blend, first, n});
    return vertices_.data() + first;
}

SDL_Vertex* DrawList::AddQuad(SDL_Texture* texture, SDL_BlendMode blend) {
    quads_.push_back(static_cast<int>(vertices_.size()));
    return Add(texture, blend, 6);
}

namespace {

float Frac(float v) {
    return v - std::floor(v);
}

// SDL's software renderer redraws two triangles that make an exactly upright rectangle as a rounded
// rectangle copy, which leaves one-pixel seams between neighbours (ribbons, tiles, nine-slices).
// Moving every corner by a few thousandths of a pixel, as a function of where it is, keeps shared
// corners shared (no cracks) while no rectangle stays exactly upright.
void BreakUprightRectangles(SDL_Vertex* vertices, int n) {
    for (int i = 0; i < n; ++i) {
        SDL_Vertex& v = vertices[i];
        const float x = v.position.x, y = v.position.y;
        v.position.x += 0.002f * Frac(y * 0.6180339f + 0.1f);
        v.position.y += 0.002f * Frac(x * 0.7548777f + 0.3f);
    }
}

// A quad as DrawContext::Quad emits it (corners 0 1 2 0 2 3) that is an upright rectangle larger than
// `minSize` pixels each way, with one colour. SDL's software triangle filler loses precision over a
// texture that big and shears half of it (a backdrop's sun drawn twice), so such quads are copied.
bool LargeUprightQuad(const SDL_Vertex* v, float minSize, SDL_FRect& dst, SDL_FPoint& uvMin,
                      SDL_FPoint& uvMax, SDL_RendererFlip& flip) {
    const SDL_Vertex& a = v[0];
    const SDL_Vertex& b = v[1];
    const SDL_Vertex& c = v[2];
    const SDL_Vertex& d = v[5];
    auto same = [](float p, float q) { return std::fabs(p - q) < 0.01f; };
    const bool upright = (same(a.position.y, b.position.y) && same(b.position.x, c.position.x) &&
                          same(c.position.y, d.position.y) && same(d.position.x, a.position.x));
    if (!upright || !same(v[3].position.x, a.position.x) || !same(v[4].position.x, c.position.x))
        return false;
    for (int i = 1; i < 6; ++i)
        if (std::memcmp(&v[i].color, &a.color, sizeof(SDL_Color)) != 0) return false;
    const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
    const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
    if (x1 - x0 < minSize || y1 - y0 < minSize) return false;
    dst = {x0, y0, x1 - x0, y1 - y0};
    // The texture coordinates at the rectangle's left-top and right-bottom corners.
    const SDL_Vertex* lt = &a;
    const SDL_Vertex* rb = &c;
    for (const SDL_Vertex* q : {&a, &b, &c, &d}) {
        if (same(q->position.x, x0) && same(q->position.y, y0)) lt = q;
        if (same(q->position.x, x1) && same(q->position.y, y1)) rb = q;
    }
    uvMin = {std::min(lt->tex_coord.x, rb->tex_coord.x), std::min(lt->tex_coord.y, rb->tex_coord.y)};
    uvMax = {std::max(lt->tex_coord.x, rb->tex_coord.x), std::max(lt->tex_coord.y, rb->tex_coord.y)};
    flip = static_cast<SDL_RendererFlip>((lt->tex_coord.x > rb->tex_coord.x ? SDL_FLIP_HORIZONTAL : 0) |
                                         (lt->tex_coord.y > rb->tex_coord.y ? SDL_FLIP_VERTICAL : 0));
    return uvMin.x >= 0.f && uvMin.y >= 0.f && uvMax.x <= 1.f && uvMax.y <= 1.f;
}

void CopyQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex& v, const SDL_FRect& dst,
              SDL_FPoint uvMin, SDL_FPoint uvMax, SDL_RendererFlip flip) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect src{
        static_cast<int>(std::lround(uvMin.x * static_cast<float>(w))),
        static_cast<int>(std::lround(uvMin.y * static_cast<float>(h))),
        std::max(1, static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(w)))),
        std::max(1, static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(h))))};
    SDL_SetTextureColorMod(texture, v.color.r, v.color.g, v.color.b);
    SDL_SetTextureAlphaMod(texture, v.color.a);
    SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, flip);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// A quad (corners 0 1 2 0 2 3) with a side longer than `maxSide` pixels.
bool LargeQuad(const SDL_Vertex* v, float maxSide) {
    auto length = [](SDL_FPoint p, SDL_FPoint q) { return std::hypot(p.x - q.x, p.y - q.y); };
    return std::max({length(v[0].position, v[1].position), length(v[1].position, v[2].position),
                     length(v[2].position, v[5].position), length(v[5].position, v[0].position)}) > maxSide;
}

SDL_Vertex Bilinear(const SDL_Vertex* v, float s, float t) {
    const SDL_Vertex& a = v[0];
    const SDL_Vertex& b = v[1];
    const SDL_Vertex& c = v[2];
    const SDL_Vertex& d = v[5];
    const float wa = (1 - s) * (1 - t), wb = s * (1 - t), wc = s * t, wd = (1 - s) * t;
    auto mix = [&](float pa, float pb, float pc, float pd) { return wa * pa + wb * pb + wc * pc + wd * pd; };
    auto channel = [&](Uint8 pa, Uint8 pb, Uint8 pc, Uint8 pd) {
        return static_cast<Uint8>(std::lround(mix(pa, pb, pc, pd)));
    };
    SDL_Vertex out;
    out.position = {mix(a.position.x, b.position.x, c.position.x, d.position.x),
                    mix(a.position.y, b.position.y, c.position.y, d.position.y)};
    out.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, d.tex_coord.x),
                     mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, d.tex_coord.y)};
    out.color = {channel(a.color.r, b.color.r, c.color.r, d.color.r),
                 channel(a.color.g, b.color.g, c.color.g, d.color.g),
                 channel(a.color.b, b.color.b, c.color.b, d.color.b),
                 channel(a.color.a, b.color.a, c.color.a, d.color.a)};
    return out;
}

// SDL's software triangle filler loses precision over large triangles: a large quad that is not
// upright (a backdrop while the camera shakes) comes out split along its diagonal, one half shifted.
// Cut into tiles of at most `maxSide` pixels, with shared corners, it is drawn where it belongs.
void CutIntoTiles(const SDL_Vertex* v, float maxSide, std::vector<SDL_Vertex>& out) {
    auto length = [](SDL_FPoint p, SDL_FPoint q) { return std::hypot(p.x - q.x, p.y - q.y); };
    const float across = std::max(length(v[0].position, v[1].position), length(v[5].position, v[2].position));
    const float down = std::max(length(v[0].position, v[5].position), length(v[1].position, v[2].position));
    const int n = std::max(1, static_cast<int>(std::ceil(across / maxSide)));
    const int m = std::max(1, static_cast<int>(std::ceil(down / maxSide)));
    out.clear();
    for (int j = 0; j < m; ++j) {
        const float t0 = static_cast<float>(j) / static_cast<float>(m);
        const float t1 = static_cast<float>(j + 1) / static_cast<float>(m);
        for (int i = 0; i < n; ++i) {
            const float s0 = static_cast<float>(i) / static_cast<float>(n);
            const float s1 = static_cast<float>(i + 1) / static_cast<float>(n);
            const SDL_Vertex p00 = Bilinear(v, s0, t0), p10 = Bilinear(v, s1, t0);
            const SDL_Vertex p11 = Bilinear(v, s1, t1), p01 = Bilinear(v, s0, t1);
            out.insert(out.end(), {p00, p10, p11, p00, p11, p01});
        }
    }
}

// SDL 2.26's software triangle filler reads past the end of a texture's pixels for coordinates at (or
// within a texel of) 1 on some triangles: a crash with a screen-sized background. Coordinates inside the
// texture are kept a texel away from its edges, which costs at most one edge texel of the picture.
void KeepInsideTexture(SDL_Texture* texture, SDL_Vertex* v, int n) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const float mu = 1.5f / static_cast<float>(w), mv = 1.5f / static_cast<float>(h);
    for (int i = 0; i < n; ++i) {
        SDL_FPoint& t = v[i].tex_coord;
        if (t.x >= 0.f && t.x <= 1.f) t.x = std::fmin(std::fmax(t.x, mu), 1.f - mu);
        if (t.y >= 0.f && t.y <= 1.f) t.y = std::fmin(std::fmax(t.y, mv), 1.f - mv);
    }
}

}  // namespace

void DrawList::Draw(SDL_Renderer* renderer, SDL_Texture* texture, int first, int count) {
    Draw(renderer, texture, vertices_.data() + first, count);
}

void DrawList::Draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Vertex* v, int count) {
    if (count <= 0) return;
    if (Device().software) {
        BreakUprightRectangles(v, count);
        if (texture) KeepInsideTexture(texture, v, count);
    }
    SDL_RenderGeometry(renderer, texture, v, count, nullptr, 0);
    ++drawCalls;
    triangles += count / 3;
}

void DrawList::Flush(SDL_Renderer* renderer) {
    constexpr float kLargeQuad = 256.f;
    constexpr float kTile = 128.f;
    for (const Batch& b : batches_) {
        if (b.count <= 0) continue;
        if (b.texture)
            SDL_SetTextureBlendMode(b.texture, b.blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        if (!b.texture || !Device().software) {
            Draw(renderer, b.texture, b.first, b.count);
            continue;
        }
        // Runs of ordinary triangles go out together; large upright quads are copied between them, and
        // other large quads are drawn in tiles.
        int run = b.first;
        for (int q = b.first; q + 6 <= b.first + b.count; q += 6) {
            SDL_Vertex* quad = vertices_.data() + q;
            SDL_FRect dst;
            SDL_FPoint uvMin, uvMax;
            SDL_RendererFlip flip;
            if (LargeUprightQuad(quad, kLargeQuad, dst, uvMin, uvMax, flip)) {
                Draw(renderer, b.texture, run, q - run);
                CopyQuad(renderer, b.texture, *quad, dst, uvMin, uvMax, flip);
                ++drawCalls;
                triangles += 2;
            } else if (std::binary_search(quads_.begin(), quads_.end(), q) && LargeQuad(quad, kLargeQuad)) {
                Draw(renderer, b.texture, run, q - run);
                CutIntoTiles(quad, kTile, tiles_);
                Draw(renderer, b.texture, tiles_.data(), static_cast<int>(tiles_.size()));
            } else {
                continue;
            }
            run = q + 6;
        }
        Draw(renderer, b.texture, run, b.first + b.count - run);
    }
    vertices_.clear();
    batches_.clear();
    quads_.clear();
}

Projector::Projector(const Camera& camera, int screenHeight)
    : pose_(camera.GetPose()),
      tanHalf_(std::tan(camera.FieldOfView() * 0.5f * kDeg2Rad)),
      aspect_(camera.Aspect()),
      near_(camera.NearClip()),
      rect_(camera.PixelRect()),
      screenH_(static_cast<float>(screenHeight)) {}

bool Projector::Project(Vec3 world, SDL_FPoint& out) const {
    const Vec3 v = pose_.ToView(world);
    if (v.z < near_) return false;
    const float hh = v.z * tanHalf_, hw = hh * aspect_;
    const float sx = rect_.x + (0.5f + 0.5f * v.x / hw) * rect_.width;
    const float sy = rect_.y + (0.5f + 0.5f * v.y / hh) * rect_.height;
    out = {sx, screenH_ - sy};
    return true;
}

float Projector::PixelsPerUnitAt(float worldZ) const {
    const float depth = worldZ - pose_.position.z;
    if (depth <= near_) return rect_.height / (2.f * near_ * tanHalf_);
    return rect_.height / (2.f * depth * tanHalf_);
}

void DrawContext::Quad(SDL_Texture* texture, SDL_BlendMode blend, const Vec3 corners[4],
                       const SDL_FPoint uv[4], SDL_Color color) {
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i)
        if (!projector.Project(corners[i], p[i])) return;
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex* v = list.AddQuad(texture, blend);
    for (int i = 0; i < 6; ++i) v[i] = {p[order[i]], color, uv[order[i]]};
}

void DrawRibbon(DrawContext& ctx, SDL_BlendMode blend, const Vec3* points, int count, const float* halfWidths,
                const Color* colors) {
    if (count < 2) return;
    SDL_FPoint pl{}, pr{};
    bool prevOk = false;
    for (int i = 0; i < count; ++i) {
        // Side direction: perpendicular to the mean of the neighbouring segments (a mitre, capped at 2x).
        Vec2 dirIn = i > 0 ? (points[i].xy() - points[i - 1].xy()).Normalized() : Vec2{};
        Vec2 dirOut = i + 1 < count ? (points[i + 1].xy() - points[i].xy()).Normalized() : Vec2{};
        if (i == 0) dirIn = dirOut;
        if (i + 1 == count) dirOut = dirIn;
        Vec2 tangent = (dirIn + dirOut).Normalized();
        if (tangent.SqrLength() < 1e-12f) tangent = dirOut.SqrLength() > 0 ? dirOut : Vec2{1, 0};
        const Vec2 normal{-tangent.y, tangent.x};
        float miter = Dot(normal, Vec2{-dirOut.y, dirOut.x});
        miter = miter > 0.5f ? 1.f / miter : 2.f;
        const Vec2 side = normal * (halfWidths[i] * miter);
        const Vec2 l = points[i].xy() + side, r = points[i].xy() - side;
        SDL_FPoint ql{}, qr{};
        const bool ok = ctx.projector.Project({l.x, l.y, points[i].z}, ql) &&
                        ctx.projector.Project({r.x, r.y, points[i].z}, qr);
        if (ok && prevOk) {
            const SDL_Color c0 = ToSdl(colors[i - 1]), c1 = ToSdl(colors[i]);
            SDL_Vertex* v = ctx.list.Add(nullptr, blend, 6);
            v[0] = {pl, c0, {0, 0}};
            v[1] = {pr, c0, {0, 1}};
            v[2] = {qr, c1, {1, 1}};
            v[3] = {pl, c0, {0, 0}};
            v[4] = {qr, c1, {1, 1}};
            v[5] = {ql, c1, {1, 0}};
        }
        pl = ql;
        pr = qr;
        prevOk = ok;
    }
}

}  // namespace engine::detail
