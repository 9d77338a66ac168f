#include "engine/render/Triangulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SignedArea(std::span<const Vec2> polygon) {
    const size_t n = polygon.size();
    double twice = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twice * 0.5);
}

namespace {

// Doubles so that long thin triangles of large outlines keep their sign.
double Cross(Vec2 a, Vec2 b, Vec2 c) {
    const double abx = b.x - a.x, aby = b.y - a.y, acx = c.x - a.x, acy = c.y - a.y;
    return abx * acy - aby * acx;
}

// Collinear within rounding: such a corner holds no area.
bool Degenerate(Vec2 a, Vec2 b, Vec2 c) {
    const double cr = Cross(a, b, c);
    const double ab = (b - a).SqrLength(), bc = (c - b).SqrLength();
    return std::abs(cr) <= 1e-9 * (ab + bc) || ab < 1e-14 || bc < 1e-14;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The corners that can block an ear are the reflex ones (a corner that turns convex as ears are cut
// never turns reflex again), so only those are kept, bucketed in a uniform grid over the outline's
// bounds: an ear asks only the buckets its bounding box touches. That keeps each test near constant for
// the outlines terrain makes, instead of a walk round the whole remaining ring.
class ReflexGrid {
  public:
    ReflexGrid(std::span<const Vec2> pts, const std::vector<int>& prev, const std::vector<int>& next) {
        const int n = static_cast<int>(pts.size());
        lo_ = hi_ = pts[0];
        for (const Vec2 p : pts) {
            lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
            hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
        }
        side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n) / 2.0)));
        scale_ = {side_ / std::max(hi_.x - lo_.x, 1e-6f), side_ / std::max(hi_.y - lo_.y, 1e-6f)};
        std::vector<int> reflex;
        for (int i = 0; i < n; ++i) {
            const size_t u = static_cast<size_t>(i);
            if (Cross(pts[static_cast<size_t>(prev[u])], pts[u], pts[static_cast<size_t>(next[u])]) <= 0)
                reflex.push_back(i);
        }
        // Counting sort into one flat array: no per-bucket allocation.
        start_.assign(static_cast<size_t>(side_ * side_ + 1), 0);
        for (int v : reflex) ++start_[static_cast<size_t>(Cell(pts[static_cast<size_t>(v)])) + 1];
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        items_.resize(reflex.size());
        std::vector<int> fill(start_.begin(), start_.end() - 1);
        for (int v : reflex)
            items_[static_cast<size_t>(fill[static_cast<size_t>(Cell(pts[static_cast<size_t>(v)]))]++)] = v;
    }

    // Calls visit(v) for every stored corner in the buckets that the box (a, b) touches, until it
    // returns true; returns whether one did.
    template <class Visit>
    bool AnyIn(Vec2 a, Vec2 b, Visit visit) const {
        const int x0 = Column(std::min(a.x, b.x)), x1 = Column(std::max(a.x, b.x));
        const int y0 = Row(std::min(a.y, b.y)), y1 = Row(std::max(a.y, b.y));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t c = static_cast<size_t>(y * side_ + x);
                for (int k = start_[c]; k < start_[c + 1]; ++k)
                    if (visit(items_[static_cast<size_t>(k)])) return true;
            }
        return false;
    }

  private:
    int Column(float x) const { return std::clamp(static_cast<int>((x - lo_.x) * scale_.x), 0, side_ - 1); }
    int Row(float y) const { return std::clamp(static_cast<int>((y - lo_.y) * scale_.y), 0, side_ - 1); }
    int Cell(Vec2 p) const { return Row(p.y) * side_ + Column(p.x); }

    Vec2 lo_, hi_, scale_;
    int side_ = 1;
    std::vector<int> start_, items_;
};

class EarClipper {
  public:
    EarClipper(std::span<const Vec2> polygon, std::vector<int>& out) : pts_(polygon), out_(out) {
        const int n = static_cast<int>(pts_.size());
        prev_.resize(static_cast<size_t>(n));
        next_.resize(static_cast<size_t>(n));
        alive_.assign(static_cast<size_t>(n), true);
        // Walk the ring counter-clockwise whatever the authored winding.
        const bool ccw = SignedArea(pts_) >= 0;
        for (int i = 0; i < n; ++i) {
            const int up = (i + 1) % n, down = (i + n - 1) % n;
            next_[static_cast<size_t>(i)] = ccw ? up : down;
            prev_[static_cast<size_t>(i)] = ccw ? down : up;
        }
        remaining_ = n;
    }

    void Run() {
        const ReflexGrid grid(pts_, prev_, next_);
        int cur = 0, misses = 0;
        while (remaining_ > 3) {
            const int p = Prev(cur), nx = Next(cur);
            const Vec2 a = P(p), b = P(cur), c = P(nx);
            bool clip = false, emit = false;
            if (Degenerate(a, b, c)) {
                clip = true;
            } else if (Cross(a, b, c) > 0 && !Blocked(grid, p, cur, nx)) {
                clip = emit = true;
            } else if (misses >= remaining_) {
                // A full turn without an ear: the outline crosses itself. Clip anyway to finish.
                clip = true;
                emit = Cross(a, b, c) > 0;
            }
            if (!clip) {
                cur = nx;
                ++misses;
                continue;
            }
            if (emit) out_.insert(out_.end(), {p, cur, nx});
            next_[static_cast<size_t>(p)] = nx;
            prev_[static_cast<size_t>(nx)] = p;
            alive_[static_cast<size_t>(cur)] = false;
            --remaining_;
            cur = p;
            misses = 0;
        }
        const int p = Prev(cur), nx = Next(cur);
        if (!Degenerate(P(p), P(cur), P(nx)) && Cross(P(p), P(cur), P(nx)) > 0)
            out_.insert(out_.end(), {p, cur, nx});
    }

  private:
    Vec2 P(int i) const { return pts_[static_cast<size_t>(i)]; }
    int Prev(int i) const { return prev_[static_cast<size_t>(i)]; }
    int Next(int i) const { return next_[static_cast<size_t>(i)]; }

    // A reflex corner of the remaining ring inside the candidate ear (only reflex ones can be).
    bool Blocked(const ReflexGrid& grid, int ia, int ib, int ic) const {
        const Vec2 a = P(ia), b = P(ib), c = P(ic);
        const Vec2 lo{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
        const Vec2 hi{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
        return grid.AnyIn(lo, hi, [&](int v) {
            if (!alive_[static_cast<size_t>(v)] || v == ia || v == ib || v == ic) return false;
            const Vec2 q = P(v);
            if (q == a || q == b || q == c) return false;
            if (Cross(P(Prev(v)), q, P(Next(v))) > 0) return false;
            return InTriangle(q, a, b, c);
        });
    }

    std::span<const Vec2> pts_;
    std::vector<int>& out_;
    std::vector<int> prev_, next_;
    std::vector<bool> alive_;
    int remaining_ = 0;
};

}  // namespace

void Triangulate(std::span<const Vec2> polygon, std::vector<int>& indices) {
    indices.clear();
    if (polygon.size() < 3) return;
    indices.reserve((polygon.size() - 2) * 3);
    EarClipper(polygon, indices).Run();
}

}  // namespace engine
