#include "engine/render/Triangulation.h"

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

class EarClipper {
  public:
    EarClipper(std::span<const Vec2> polygon, std::vector<int>& out) : pts_(polygon), out_(out) {
        const int n = static_cast<int>(pts_.size());
        prev_.resize(static_cast<size_t>(n));
        next_.resize(static_cast<size_t>(n));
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
        int cur = 0, misses = 0;
        while (remaining_ > 3) {
            const int p = Prev(cur), nx = Next(cur);
            const Vec2 a = P(p), b = P(cur), c = P(nx);
            bool clip = false, emit = false;
            if (Degenerate(a, b, c)) {
                clip = true;
            } else if (Cross(a, b, c) > 0 && !Blocked(p, cur, nx)) {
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
    bool Blocked(int ia, int ib, int ic) const {
        const Vec2 a = P(ia), b = P(ib), c = P(ic);
        for (int v = Next(ic); v != ia; v = Next(v)) {
            const Vec2 q = P(v);
            if (q == a || q == b || q == c) continue;
            if (Cross(P(Prev(v)), q, P(Next(v))) > 0) continue;
            if (InTriangle(q, a, b, c)) return true;
        }
        return false;
    }

    std::span<const Vec2> pts_;
    std::vector<int>& out_;
    std::vector<int> prev_, next_;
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
