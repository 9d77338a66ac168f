#include "engine/render/Triangulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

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

// The sweep's order: higher first, on one height further left first (a level edge then falls slightly
// to the right, so every edge has an upper and a lower end).
bool Above(Vec2 a, Vec2 b) {
    return a.y > b.y || (a.y == b.y && a.x < b.x);
}

enum class Kind : unsigned char { Start, Split, End, Merge, Regular };

// Cuts the outline into y-monotone pieces with one top-down sweep (diagonals from split and merge
// corners), then triangulates each piece along its two chains: O(n log n) in all. Works on the outline
// cleaned of non-finite, repeated and collinear points, walked counter-clockwise.
class Triangulator {
  public:
    Triangulator(std::span<const Vec2> polygon, std::vector<int>& out) : pts_(polygon), out_(out) {}

    void Run() {
        BuildRing();
        m_ = static_cast<int>(ring_.size());
        if (m_ < 3) return;
        budget_ = m_ - 2;
        Partition();
        TraceFaces();
    }

  private:
    Vec2 P(int i) const { return pts_[static_cast<size_t>(ring_[static_cast<size_t>(i)])]; }
    int Next(int i) const { return i + 1 == m_ ? 0 : i + 1; }
    int Prev(int i) const { return i == 0 ? m_ - 1 : i - 1; }
    // Edge e runs from corner e to corner Next(e).
    Vec2 Upper(int e) const { return Above(P(e), P(Next(e))) ? P(e) : P(Next(e)); }
    Vec2 Lower(int e) const { return Above(P(e), P(Next(e))) ? P(Next(e)) : P(e); }
    // Positive when q lies east of edge e (to its right, looking down it).
    double Side(int e, Vec2 q) const { return Cross(Upper(e), Lower(e), q); }

    // Edges the sweep line crosses, west to east. Two edges that both cross the line compare by where
    // the one that began lower lies against the other; a point compares by its side of an edge.
    struct WestToEast {
        using is_transparent = void;
        const Triangulator* t;
        bool operator()(int a, int b) const { return t->WestOf(a, b); }
        bool operator()(int e, Vec2 q) const { return t->Side(e, q) > 0; }
        bool operator()(Vec2 q, int e) const { return t->Side(e, q) < 0; }
    };
    bool WestOf(int a, int b) const {
        if (a == b) return false;
        const Vec2 ua = Upper(a), ub = Upper(b);
        if (Above(ub, ua)) {
            double s = Side(b, ua);
            if (s == 0) s = Side(b, Lower(a));
            return s < 0;
        }
        double s = Side(a, ub);
        if (s == 0) s = Side(a, Lower(b));
        return s > 0;
    }

    void BuildRing() {
        std::vector<int> finite;
        finite.reserve(pts_.size());
        double twice = 0;
        for (size_t i = 0; i < pts_.size(); ++i)
            if (std::isfinite(pts_[i].x) && std::isfinite(pts_[i].y)) finite.push_back(static_cast<int>(i));
        for (size_t i = 0; i < finite.size(); ++i) {
            const Vec2 a = pts_[static_cast<size_t>(finite[i])];
            const Vec2 b = pts_[static_cast<size_t>(finite[(i + 1) % finite.size()])];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        if (twice < 0) std::reverse(finite.begin(), finite.end());
        // Drop corners without area (collinear, repeated, spikes) as they turn up, then across the seam.
        auto pt = [&](int i) { return pts_[static_cast<size_t>(i)]; };
        ring_.reserve(finite.size());
        for (int i : finite) {
            while (ring_.size() >= 2 && Degenerate(pt(ring_[ring_.size() - 2]), pt(ring_.back()), pt(i)))
                ring_.pop_back();
            if (ring_.size() == 1 && (pt(i) - pt(ring_.back())).SqrLength() < 1e-14) continue;
            ring_.push_back(i);
        }
        size_t first = 0;
        for (bool changed = true; changed && ring_.size() - first >= 3;) {
            changed = false;
            const size_t n = ring_.size();
            if (Degenerate(pt(ring_[n - 2]), pt(ring_[n - 1]), pt(ring_[first]))) {
                ring_.pop_back();
                changed = true;
            } else if (Degenerate(pt(ring_[n - 1]), pt(ring_[first]), pt(ring_[first + 1]))) {
                ++first;
                changed = true;
            }
        }
        ring_.erase(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(first));
    }

    void Partition() {
        std::vector<Kind> kind(static_cast<size_t>(m_));
        for (int v = 0; v < m_; ++v) {
            const bool prevBelow = Above(P(v), P(Prev(v))), nextBelow = Above(P(v), P(Next(v)));
            const bool reflex = Cross(P(Prev(v)), P(v), P(Next(v))) < 0;
            kind[static_cast<size_t>(v)] = prevBelow && nextBelow     ? (reflex ? Kind::Split : Kind::Start)
                                           : !prevBelow && !nextBelow ? (reflex ? Kind::Merge : Kind::End)
                                                                      : Kind::Regular;
        }
        std::vector<int> order(static_cast<size_t>(m_));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return Above(P(a), P(b)) || (P(a) == P(b) && a < b); });

        // A self-crossing outline leaves the sweep's order inconsistent: then an insert may find its edge
        // "present" already. Each edge erases only what it inserted, so the set stays sound regardless.
        using Status = std::set<int, WestToEast>;
        Status status(WestToEast{this});
        std::vector<Status::iterator> where(static_cast<size_t>(m_), status.end());
        std::vector<int> helper(static_cast<size_t>(m_), -1);
        auto insert = [&](int e, int v) {
            auto [it, added] = status.insert(e);
            where[static_cast<size_t>(e)] = added ? it : status.end();
            helper[static_cast<size_t>(e)] = v;
        };
        auto remove = [&](int e) {
            auto& it = where[static_cast<size_t>(e)];
            if (it == status.end()) return;
            status.erase(it);
            it = status.end();
        };
        auto westOf = [&](int v) {
            auto it = status.lower_bound(P(v));
            return it == status.begin() ? -1 : *--it;
        };
        auto joinMerge = [&](int v, int e) {
            if (e < 0) return;
            const int h = helper[static_cast<size_t>(e)];
            if (h >= 0 && kind[static_cast<size_t>(h)] == Kind::Merge) AddDiagonal(v, h);
        };
        for (int v : order) {
            const int prevEdge = Prev(v);
            switch (kind[static_cast<size_t>(v)]) {
                case Kind::Start:
                    insert(v, v);
                    break;
                case Kind::End:
                    joinMerge(v, prevEdge);
                    remove(prevEdge);
                    break;
                case Kind::Split: {
                    if (const int e = westOf(v); e >= 0) {
                        if (helper[static_cast<size_t>(e)] >= 0)
                            AddDiagonal(v, helper[static_cast<size_t>(e)]);
                        helper[static_cast<size_t>(e)] = v;
                    }
                    insert(v, v);
                    break;
                }
                case Kind::Merge: {
                    joinMerge(v, prevEdge);
                    remove(prevEdge);
                    const int e = westOf(v);
                    joinMerge(v, e);
                    if (e >= 0) helper[static_cast<size_t>(e)] = v;
                    break;
                }
                case Kind::Regular:
                    if (Above(P(Prev(v)), P(v))) {  // going down the west side: the inside is east
                        joinMerge(v, prevEdge);
                        remove(prevEdge);
                        insert(v, v);
                    } else {
                        const int e = westOf(v);
                        joinMerge(v, e);
                        if (e >= 0) helper[static_cast<size_t>(e)] = v;
                    }
                    break;
            }
        }
    }

    void AddDiagonal(int a, int b) {
        if (a == b || Next(a) == b || Prev(a) == b) return;
        diagonals_.push_back({a, b});
    }

    // Walks every piece the diagonals cut: half-edges sorted by direction round each corner; the piece
    // to the left of a half-edge goes on along the next one clockwise at its end.
    void TraceFaces() {
        const int h = 2 * (m_ + static_cast<int>(diagonals_.size()));
        std::vector<int> from(static_cast<size_t>(h)), to(static_cast<size_t>(h));
        for (int i = 0; i < m_; ++i) {
            from[static_cast<size_t>(2 * i)] = to[static_cast<size_t>(2 * i + 1)] = i;
            to[static_cast<size_t>(2 * i)] = from[static_cast<size_t>(2 * i + 1)] = Next(i);
        }
        for (size_t d = 0; d < diagonals_.size(); ++d) {
            const size_t k = 2 * (static_cast<size_t>(m_) + d);
            from[k] = to[k + 1] = diagonals_[d].first;
            to[k] = from[k + 1] = diagonals_[d].second;
        }
        std::vector<double> angle(static_cast<size_t>(h));
        for (size_t k = 0; k < angle.size(); ++k) {
            const Vec2 d = P(to[k]) - P(from[k]);
            angle[k] = std::atan2(static_cast<double>(d.y), static_cast<double>(d.x));
        }
        std::vector<int> sorted(static_cast<size_t>(h));
        std::iota(sorted.begin(), sorted.end(), 0);
        std::sort(sorted.begin(), sorted.end(), [&](int a, int b) {
            const size_t ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
            if (from[ua] != from[ub]) return from[ua] < from[ub];
            if (angle[ua] != angle[ub]) return angle[ua] < angle[ub];
            return a < b;
        });
        std::vector<int> pos(static_cast<size_t>(h)), start(static_cast<size_t>(m_) + 1, 0);
        for (int k = 0; k < h; ++k) {
            pos[static_cast<size_t>(sorted[static_cast<size_t>(k)])] = k;
            ++start[static_cast<size_t>(from[static_cast<size_t>(k)]) + 1];
        }
        for (size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
        auto next = [&](int e) {
            const int twin = e ^ 1;
            const int v = from[static_cast<size_t>(twin)];
            const int p = pos[static_cast<size_t>(twin)];
            const int q = p == start[static_cast<size_t>(v)] ? start[static_cast<size_t>(v) + 1] - 1 : p - 1;
            return sorted[static_cast<size_t>(q)];
        };
        std::vector<char> seen(static_cast<size_t>(h), 0);
        std::vector<int> face;
        for (int e0 = 0; e0 < h; ++e0) {
            // The outline's reversed half-edges bound the outside.
            if ((e0 < 2 * m_ && (e0 & 1)) || seen[static_cast<size_t>(e0)]) continue;
            face.clear();
            for (int e = e0; !seen[static_cast<size_t>(e)]; e = next(e)) {
                seen[static_cast<size_t>(e)] = 1;
                face.push_back(from[static_cast<size_t>(e)]);
            }
            TriangulateMonotone(face);
        }
    }

    // A y-monotone piece, counter-clockwise: its corners merged top-down from the west chain (from the top
    // onward) and the east chain (from the top backward), fanned out with a stack of corners not yet cut.
    void TriangulateMonotone(const std::vector<int>& face) {
        const int k = static_cast<int>(face.size());
        if (k < 3) return;
        auto at = [&](int i) { return face[static_cast<size_t>(((i % k) + k) % k)]; };
        int top = 0, bottom = 0;
        for (int i = 1; i < k; ++i) {
            if (Above(P(face[static_cast<size_t>(i)]), P(face[static_cast<size_t>(top)]))) top = i;
            if (Above(P(face[static_cast<size_t>(bottom)]), P(face[static_cast<size_t>(i)]))) bottom = i;
        }
        if (top == bottom) return;
        sweep_.clear();
        sweep_.push_back({at(top), true});
        int w = top + 1, e = top - 1;
        const int westEnd = bottom > top ? bottom : bottom + k;
        const int eastEnd = bottom < top ? bottom : bottom - k;
        while (w < westEnd || e > eastEnd) {
            const bool takeWest = e <= eastEnd || (w < westEnd && Above(P(at(w)), P(at(e))));
            sweep_.push_back(takeWest ? Corner{at(w++), true} : Corner{at(e--), false});
        }
        sweep_.push_back({at(bottom), !sweep_.back().west});
        stack_.clear();
        stack_.push_back(sweep_[0]);
        stack_.push_back(sweep_[1]);
        for (size_t j = 2; j + 1 < sweep_.size(); ++j) {
            const Corner u = sweep_[j];
            if (u.west != stack_.back().west) {
                while (stack_.size() > 1) {
                    const Corner a = stack_.back();
                    stack_.pop_back();
                    Emit(u.v, a.v, stack_.back().v);
                }
                stack_.clear();
                stack_.push_back(sweep_[j - 1]);
            } else {
                Corner last = stack_.back();
                stack_.pop_back();
                while (!stack_.empty() && Sees(u, last, stack_.back())) {
                    Emit(u.v, last.v, stack_.back().v);
                    last = stack_.back();
                    stack_.pop_back();
                }
                stack_.push_back(last);
            }
            stack_.push_back(u);
        }
        const int last = sweep_.back().v;
        while (stack_.size() > 1) {
            const Corner a = stack_.back();
            stack_.pop_back();
            Emit(last, a.v, stack_.back().v);
        }
    }

    struct Corner {
        int v;
        bool west;
    };
    // Whether u reaches `up` past `mid` inside the piece (mid, on u's chain, is a convex corner).
    bool Sees(Corner u, Corner mid, Corner up) const {
        return u.west ? Cross(P(up.v), P(mid.v), P(u.v)) > 0 : Cross(P(u.v), P(mid.v), P(up.v)) > 0;
    }

    void Emit(int a, int b, int c) {
        if (budget_ <= 0 || Degenerate(P(a), P(b), P(c))) return;
        --budget_;
        if (Cross(P(a), P(b), P(c)) < 0) std::swap(b, c);
        out_.insert(out_.end(), {ring_[static_cast<size_t>(a)], ring_[static_cast<size_t>(b)],
                                 ring_[static_cast<size_t>(c)]});
    }

    std::span<const Vec2> pts_;
    std::vector<int>& out_;
    std::vector<int> ring_;  // indices into pts_, counter-clockwise
    int m_ = 0;
    int budget_ = 0;  // triangles left: never more than the cleaned outline's corners less two
    std::vector<std::pair<int, int>> diagonals_;
    std::vector<Corner> sweep_, stack_;
};

}  // namespace

void Triangulate(std::span<const Vec2> polygon, std::vector<int>& indices) {
    indices.clear();
    if (polygon.size() < 3) return;
    indices.reserve((polygon.size() - 2) * 3);
    Triangulator(polygon, indices).Run();
}

}  // namespace engine
