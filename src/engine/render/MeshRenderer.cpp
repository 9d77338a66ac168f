/*
 * Turns an indexed mesh into triangles that each fit one copy of the texture, then projects and
 * queues them whenever Draw runs. SetMesh does the costly part: it validates each triangle, splits
 * it over the whole-number uv cells it touches and stores the pieces as a flat list, three
 * vertices apiece, together with the world size of one texture copy. Draw only transforms, tints
 * and submits that list, using the stored size to ask for a suitable texture.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/Textures.h"

namespace engine {
namespace {

constexpr int kMaxCellsPerTriangle = 4096;  // absurd uv ranges in content must not explode the mesh
// Once the list is full, SetMesh stores no further pieces and keeps those it already has.
constexpr std::size_t kMaxVertices = 1u << 20;

struct V {
    Vec2 p, uv;
    Color c;
};

V Mix(const V& a, const V& b, float t) {
    return {Lerp(a.p, b.p, t), Lerp(a.uv, b.uv, t), Lerp(a.c, b.c, t)};
}

// Keeps the part of a convex polygon where sign * (uv[axis] - bound) >= 0.
int ClipPolygon(const V* in, int n, V* out, int axis, float bound, float sign) {
    // Walks the edges in order, keeping inside corners and adding a point where an edge crosses
    // the bound. A corner exactly on the bound counts as inside. For a convex input, out needs
    // room for n + 1 corners and must not be the same array as in.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const V& a = in[i];
        const V& b = in[(i + 1) % n];
        const float da = sign * ((axis ? a.uv.y : a.uv.x) - bound);
        const float db = sign * ((axis ? b.uv.y : b.uv.x) - bound);
        if (da >= 0) out[m++] = a;
        // The signs differ here, so the divisor cannot be zero: da = 0.25 and db = -0.75 put the
        // cut a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[m++] = Mix(a, b, da / (da - db));
    }
    return m;
}

}  // namespace

void MeshRenderer::ClearMesh() {
    vertices_.clear();
}

void MeshRenderer::SetMesh(const Mesh& mesh) {
    vertices_.clear();
    const int nv = static_cast<int>(std::min(mesh.vertices.size(), mesh.uv.size()));
    const bool colored = mesh.colors.size() >= static_cast<std::size_t>(nv);
    double worldArea = 0, uvArea = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        V tri[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int i = mesh.indices[t + static_cast<std::size_t>(k)];
            if (i < 0 || i >= nv) {
                ok = false;
                break;
            }
            const auto u = static_cast<std::size_t>(i);
            tri[k] = {mesh.vertices[u], mesh.uv[u], colored ? mesh.colors[u] : Color{}};
            if (!std::isfinite(tri[k].uv.x) || !std::isfinite(tri[k].uv.y)) ok = false;
        }
        if (!ok) continue;
        // Both sums hold twice the true area; the factor cancels in the ratio taken at the end.
        worldArea += std::fabs(Cross(tri[1].p - tri[0].p, tri[2].p - tri[0].p));
        uvArea += std::fabs(Cross(tri[1].uv - tri[0].uv, tri[2].uv - tri[0].uv));
        float u0 = tri[0].uv.x, u1 = u0, w0 = tri[0].uv.y, w1 = w0;
        for (const V& v : tri) {
            u0 = std::min(u0, v.uv.x);
            u1 = std::max(u1, v.uv.x);
            w0 = std::min(w0, v.uv.y);
            w1 = std::max(w1, v.uv.y);
        }
        const float cu0 = std::floor(u0), cv0 = std::floor(w0);
        // At least one cell per axis, or a triangle lying wholly on u = 2 would get an empty range
        // and vanish. A u range of 0.5 to 2.25 gives cells 0, 1 and 2.
        const float cu1 = std::max(cu0 + 1.f, std::ceil(u1)), cv1 = std::max(cv0 + 1.f, std::ceil(w1));
        if ((cu1 - cu0) * (cv1 - cv0) > kMaxCellsPerTriangle) continue;
        for (float cu = cu0; cu < cu1; cu += 1.f) {
            for (float cv = cv0; cv < cv1; cv += 1.f) {
                // A triangle clipped by four lines has at most 7 corners.
                V a[8], b[8];
                int n = ClipPolygon(tri, 3, a, 0, cu, 1.f);
                n = ClipPolygon(a, n, b, 0, cu + 1.f, -1.f);
                n = ClipPolygon(b, n, a, 1, cv, 1.f);
                n = ClipPolygon(a, n, b, 1, cv + 1.f, -1.f);
                // Splits the clipped polygon into a fan around b[0]; fewer than three corners give
                // nothing.
                for (int k = 1; k + 1 < n && vertices_.size() + 3 <= kMaxVertices; ++k) {
                    for (const V* v : {&b[0], &b[k], &b[k + 1]})
                        vertices_.push_back({v->p, {Clamp01(v->uv.x - cu), Clamp01(v->uv.y - cv)}, v->c});
                }
            }
        }
    }
    // The root turns an area ratio into a length: 50 square units over 2 square uv gives 5 units
    // per copy. Without usable uv area it falls back to 1.
    unitsPerUv_ = uvArea > 1e-12 ? static_cast<float>(std::sqrt(worldArea / uvArea)) : 1.f;
}

void MeshRenderer::Draw(detail::DrawContext& ctx) {
    if (vertices_.empty()) return;
    const Color tint = detail::Mul(color_, MaterialTint());
    if (tint.a <= 0.f) return;
    const Transform::Affine m = transform().WorldMatrix();
    const float z = transform().Position().z;
    SDL_Texture* tex = nullptr;
    if (sprite_) {
        const float scale = std::hypot(m.a, m.b);
        // Wanted raster size relative to the picture: a copy 2 units wide at 100 pixels per unit,
        // from a 400 pixel sprite, needs 0.5.
        const float need = unitsPerUv_ * scale * ctx.projector.PixelsPerUnitAt(z) /
                           static_cast<float>(std::max(1, sprite_->PixelWidth()));
        tex = detail::SpriteTexture(*sprite_, need);
        if (!tex) return;
    }
    const SDL_BlendMode blend = detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha);
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        SDL_FPoint p[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            const Vec2 w = m.Apply(vertices_[i + static_cast<std::size_t>(k)].position);
            ok = ctx.projector.Project({w.x, w.y, z}, p[k]);
        }
        // All three corners are projected before Add reserves output, so a triangle with a failed
        // corner leaves no unfilled vertices in the list.
        if (!ok) continue;
        SDL_Vertex* out = ctx.list.Add(tex, blend, 3);
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = vertices_[i + static_cast<std::size_t>(k)];
            out[k] = {p[k], detail::ToSdl(detail::Mul(v.color, tint)), {v.uv.x, 1.f - v.uv.y}};
        }
    }
}

}  // namespace engine
