#include "engine/detail/Draw.h"

#include <cmath>

#include "engine/detail/RenderDevice.h"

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

namespace {

float Frac(float v) {
    return v - std::floor(v);
}

// SDL's software renderer redraws two triangles that make an exactly upright rectangle as a rounded
// rectangle copy, which leaves one-pixel seams between neighbours (ribbons, tiles, nine-slices).
// Moving every corner by a few thousandths of a pixel, as a function of where it is, keeps shared
// corners shared (no cracks) while no rectangle stays exactly upright.
void BreakUprightRectangles(std::vector<SDL_Vertex>& vertices) {
    for (SDL_Vertex& v : vertices) {
        const float x = v.position.x, y = v.position.y;
        v.position.x += 0.002f * Frac(y * 0.6180339f + 0.1f);
        v.position.y += 0.002f * Frac(x * 0.7548777f + 0.3f);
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

void DrawList::Flush(SDL_Renderer* renderer) {
    if (Device().software) BreakUprightRectangles(vertices_);
    for (const Batch& b : batches_) {
        if (b.count <= 0) continue;
        if (b.texture && Device().software) KeepInsideTexture(b.texture, vertices_.data() + b.first, b.count);
        if (b.texture)
            SDL_SetTextureBlendMode(b.texture, b.blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        SDL_RenderGeometry(renderer, b.texture, vertices_.data() + b.first, b.count, nullptr, 0);
        ++drawCalls;
        triangles += b.count / 3;
    }
    vertices_.clear();
    batches_.clear();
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
    SDL_Vertex* v = list.Add(texture, blend, 6);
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
