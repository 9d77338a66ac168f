/*
 * Builds the fill mesh and the edge strips of a closed spline from one sampled outline. The
 * outline comes first, since both the fill and EdgeBuilder read it. EdgeBuilder then works in two
 * passes: it gives each piece between neighbouring samples a normal, an upward flag and a variant,
 * and afterwards groups consecutive pieces that agree into runs, each emitted as one strip. Piece
 * k runs from sample k to k + 1, with indices wrapping round the ring.
 */
#include "engine/render/SplineShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Triangulation.h"

namespace engine {
namespace {

void ClearMesh(Mesh& m) {
    m.vertices.clear();
    m.uv.clear();
    m.colors.clear();
    m.indices.clear();
}

// Direction shared by two neighbouring pieces at their joint, and how far to go along it so that both
// strips keep their thickness (capped, so sharp turns do not throw spikes).
struct Miter {
    Vec2 dir;
    float scale = 1;
};

Miter MakeMiter(Vec2 n1, Vec2 n2) {
    const Vec2 sum = n1 + n2;
    // Opposite normals cancel out and leave no direction to normalise, so the first one is used as
    // it is.
    if (sum.SqrLength() < 1e-6f) return {n1, 1};
    const Vec2 dir = sum.Normalized();
    // The dot product is the cosine of half the turn: a right-angle corner gives 0.707 and a scale
    // of 1.41. The floor of 0.5 caps the scale at 2, reached at a turn of 120 degrees.
    return {dir, 1.f / std::max(Dot(dir, n1), 0.5f)};
}

class EdgeBuilder {
  public:
    // Takes the piece count from the outline, which must therefore be sampled before construction
    // and stay unchanged during Run.
    EdgeBuilder(const Spline& spline, const SplineShapeStyle& style, SplineShapeGeometry& out)
        : spline_(spline), style_(style), out_(out), m_(static_cast<int>(out.outline.size())) {}

    void Run() {
        const int variants = static_cast<int>(style_.edgeTileLength.size());
        if (variants == 0 || m_ < 3) return;
        const float sign = SignedArea(Positions()) >= 0 ? 1.f : -1.f;
        // The clamp to 89 degrees keeps this above zero, so vertical and downward pieces never
        // count as top. At 60 degrees a normal needs y of at least 0.5.
        const float minUp = std::cos(std::clamp(style_.edgeMaxAngle, 0.f, 89.f) * kDeg2Rad);
        normals_.resize(static_cast<size_t>(m_));
        top_.resize(static_cast<size_t>(m_));
        variant_.resize(static_cast<size_t>(m_));
        for (int k = 0; k < m_; ++k) {
            const Vec2 d = (P(k + 1) - P(k)).Normalized();
            const Vec2 n = Vec2{d.y, -d.x} * sign;  // outward: to the right of a counter-clockwise walk
            normals_[static_cast<size_t>(k)] = n;
            top_[static_cast<size_t>(k)] = n.y >= minUp;
            const int seg = out_.outline[static_cast<size_t>(k)].segment;
            // A sprite index past the last variant uses the last one, and a negative one uses the
            // first.
            variant_[static_cast<size_t>(k)] = std::clamp(spline_.Point(seg).spriteIndex, 0, variants - 1);
        }
        // Start on a piece that begins a run, so no run is split across the wrap.
        int start = 0;
        // With no top piece, start stays 0 and the loop below emits nothing.
        for (int k = 0; k < m_; ++k)
            if (StartsRun(k)) {
                start = k;
                break;
            }
        for (int i = 0; i < m_;) {
            const int a = Wrap(start + i);
            if (!Top(a)) {
                ++i;
                continue;
            }
            int count = 1;
            while (i + count < m_ && Top(Wrap(a + count)) && Variant(Wrap(a + count)) == Variant(a)) ++count;
            EmitRun(a, count);
            i += count;
        }
    }

  private:
    std::span<const Vec2> Positions() {
        positions_.clear();
        for (const SplineSample& s : out_.outline) positions_.push_back(s.position);
        return positions_;
    }
    // The remainder of a negative number is negative in C++, hence the second step: with 5 pieces,
    // -1 becomes -1 + 5 = 4.
    int Wrap(int k) const { return ((k % m_) + m_) % m_; }
    Vec2 P(int k) const { return out_.outline[static_cast<size_t>(Wrap(k))].position; }
    Vec2 N(int k) const { return normals_[static_cast<size_t>(Wrap(k))]; }
    bool Top(int k) const { return top_[static_cast<size_t>(Wrap(k))]; }
    int Variant(int k) const { return variant_[static_cast<size_t>(Wrap(k))]; }
    bool StartsRun(int k) const { return Top(k) && (!Top(k - 1) || Variant(k - 1) != Variant(k)); }

    // Pieces a .. a + count - 1 (their count + 1 outline points) into the variant's mesh.
    void EmitRun(int a, int count) {
        const int v = Variant(a);
        Mesh& mesh = out_.edges[static_cast<size_t>(v)];
        const float tile = std::max(style_.edgeTileLength[static_cast<size_t>(v)], 1e-3f);
        const float outside = style_.edgeHeight * Clamp01(style_.edgeOutside);
        const float inside = style_.edgeHeight - outside;
        // Several runs may share a variant's mesh, so indices count from the vertices already
        // there.
        const int base = static_cast<int>(mesh.vertices.size());
        float u = 0;
        for (int j = 0; j <= count; ++j) {
            const int k = a + j;
            Miter miter;
            // At either end of a run, a top neighbour means only the variant changes: both runs
            // then compute the same miter and meet without a gap. Next to a piece that is not top,
            // the strip is cut square along its own normal.
            if (j == 0)
                miter = Top(k - 1) ? MakeMiter(N(k - 1), N(k)) : Miter{N(k), 1};
            else if (j == count)
                miter = Top(k) ? MakeMiter(N(k - 1), N(k)) : Miter{N(k - 1), 1};
            else
                miter = MakeMiter(N(k - 1), N(k));
            // Grows with the length along the outline, not the mitred edges: a piece 0.5 long with
            // a tile of 2 adds 0.25. It restarts at 0 for each run.
            if (j > 0) u += Distance(P(k - 1), P(k)) / tile;
            const Vec2 p = P(k), off = miter.dir * miter.scale;
            mesh.vertices.push_back(p - off * inside);
            mesh.uv.push_back({u, 0});
            mesh.vertices.push_back(p + off * outside);
            mesh.uv.push_back({u, 1});
        }
        for (int j = 0; j < count; ++j) {
            const int i0 = base + 2 * j;  // inner, outer, next inner, next outer
            // Two triangles per piece, sharing the diagonal from inner to next outer: with base 0,
            // piece 1 gives 2, 4, 5 and 2, 5, 3.
            mesh.indices.insert(mesh.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
        }
    }

    const Spline& spline_;
    const SplineShapeStyle& style_;
    SplineShapeGeometry& out_;
    int m_;
    std::vector<Vec2> positions_;
    std::vector<Vec2> normals_;
    std::vector<char> top_;
    std::vector<int> variant_;
};

}  // namespace

void BuildSplineShapeGeometry(const Spline& spline, const SplineShapeStyle& style, SplineShapeGeometry& out) {
    // Emptied before the early returns, so a spline that is open or too short leaves no meshes
    // from an earlier build.
    ClearMesh(out.fill);
    out.edges.resize(style.edgeTileLength.size());
    for (Mesh& m : out.edges) ClearMesh(m);
    out.outline.clear();
    if (!spline.Closed() || spline.PointCount() < 3) return;
    spline.Sample(out.outline, style.tolerance);
    // Merging coincident points can leave fewer samples than control points, so the count is
    // checked again.
    if (out.outline.size() < 3) return;

    const Vec2 tile{std::max(style.fillTileSize.x, 1e-3f), std::max(style.fillTileSize.y, 1e-3f)};
    for (const SplineSample& s : out.outline) {
        out.fill.vertices.push_back(s.position);
        out.fill.uv.push_back({s.position.x / tile.x, s.position.y / tile.y});
    }
    // Vertex i of the fill is outline sample i, so the triangle indices need no remapping.
    Triangulate(out.fill.vertices, out.fill.indices);
    EdgeBuilder(spline, style, out).Run();
}

}  // namespace engine
