/*
 * Turns an outline into small convex pieces in stages. Clean yields a counter-clockwise outline
 * without repeated or straight-through vertices, which the later stages rely on. An outline that
 * is already convex and small enough is passed on whole; otherwise EarClip cuts it into triangles
 * and MergePieces joins neighbours again. Pieces hold indices into the cleaned outline until the
 * end, so shared edges are matched by exact integer comparison.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWeldDistance = 0.0025f;  // points closer than this are one point
constexpr float kCollinear = 1e-7f;       // |cross| below this: no turn

// Twice the signed area of triangle abc, positive for a left turn at b: (0,0), (1,0), (1,1) gives
// 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Shoelace sum, positive when the outline runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0.f;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

// Finite, welded, without straight-through vertices, counter-clockwise.
std::vector<Vec2> Clean(std::span<const Vec2> input) {
    std::vector<Vec2> p;
    p.reserve(std::min(input.size(), static_cast<size_t>(kMaxPolygonPoints)));
    for (Vec2 v : input) {
        // Counts kept points, so dropped ones do not use up the limit.
        if (p.size() >= static_cast<size_t>(kMaxPolygonPoints)) break;
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        // Compares with the last kept point, not the previous input, so a run of tiny steps is
        // thinned rather than lost: at x = 0, 0.001, 0.002, 0.003 the first and last stay.
        if (!p.empty() && (v - p.back()).SqrLength() < kWeldDistance * kWeldDistance) continue;
        p.push_back(v);
    }
    while (p.size() > 1 && (p.front() - p.back()).SqrLength() < kWeldDistance * kWeldDistance) p.pop_back();
    // Removing a vertex changes the turn at both neighbours, and the erase makes the loop step
    // over the vertex that moves into its place, so passes repeat until one removes nothing.
    // Spikes that double back on themselves also have a zero turn and go here.
    bool removed = true;
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            if (std::fabs(Turn(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) <= kCollinear) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (p.size() < 3) return {};
    // The ear and convexity tests read a positive turn as convex, which holds only for
    // counter-clockwise order.
    if (SignedArea(p) < 0.f) std::reverse(p.begin(), p.end());
    return p;
}

// Needs a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0.f && Cross(c - b, p - b) >= 0.f && Cross(a - c, p - c) >= 0.f;
}

using Piece = std::vector<int>;  // indices into the cleaned outline, counter-clockwise

// Needs at least 3 points. Each round takes one vertex off the ring, so n points give at most n -
// 2 triangles.
std::vector<Piece> EarClip(const std::vector<Vec2>& p) {
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        // The value n means that no ear has been found yet.
        size_t ear = n;
        float bestTurn = -INFINITY;
        size_t fallback = 0;
        for (size_t i = 0; i < n && ear == n; ++i) {
            const Vec2 a = p[static_cast<size_t>(ring[(i + n - 1) % n])];
            const Vec2 b = p[static_cast<size_t>(ring[i])];
            const Vec2 c = p[static_cast<size_t>(ring[(i + 1) % n])];
            const float turn = Turn(a, b, c);
            if (turn > bestTurn) {
                bestTurn = turn;
                fallback = i;
            }
            // Flat and reflex corners cannot be ears, but they were already considered for the
            // fallback above.
            if (turn <= kCollinear) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                const Vec2 q = p[static_cast<size_t>(ring[j])];
                // Where an outline touches itself, another vertex can sit exactly on a corner.
                // InTriangle would count it as inside and block a usable ear.
                if (q == a || q == b || q == c) continue;
                empty = !InTriangle(q, a, b, c);
            }
            if (empty) ear = i;
        }
        // No ear: the outline crosses itself. Clip the most convex corner so the work always ends.
        if (ear == n) ear = fallback;
        const int a = ring[(ear + n - 1) % n], b = ring[ear], c = ring[(ear + 1) % n];
        // A corner without area gives no triangle but still leaves the ring, or the loop would not
        // end.
        if (Turn(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)], p[static_cast<size_t>(c)]) >
            kCollinear)
            triangles.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (Turn(p[static_cast<size_t>(ring[0])], p[static_cast<size_t>(ring[1])],
             p[static_cast<size_t>(ring[2])]) > kCollinear)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

// Right turns up to kCollinear pass, so rounding does not prevent a merge along a nearly straight
// line.
bool IsConvex(const std::vector<Vec2>& p, const Piece& piece) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = p[static_cast<size_t>(piece[(i + n - 1) % n])];
        const Vec2 b = p[static_cast<size_t>(piece[i])];
        const Vec2 c = p[static_cast<size_t>(piece[(i + 1) % n])];
        if (Turn(a, b, c) < -kCollinear) return false;
    }
    return true;
}

// If A and B share an edge (a->b in A, b->a in B), their union as one outline.
bool Merge(const Piece& A, const Piece& B, Piece& out) {
    const size_t na = A.size(), nb = B.size();
    for (size_t i = 0; i < na; ++i) {
        const int a = A[i], b = A[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // For A = {0,1,2} and B = {0,2,3} the edge is 2->0 in A and 0->2 in B, and the union
            // is {0,1,2,3}.
            if (B[j] != b || B[(j + 1) % nb] != a) continue;
            out.clear();
            for (size_t k = 0; k < na; ++k) out.push_back(A[(i + 1 + k) % na]);  // b ... a
            for (size_t k = 2; k < nb; ++k) out.push_back(B[(j + k) % nb]);      // after a, before b
            return true;
        }
    }
    return false;
}

// Greedy: after each merge the search starts over, since the grown piece may now fit one that was
// turned down before. It ends because every merge leaves one piece fewer.
void MergePieces(const std::vector<Vec2>& p, std::vector<Piece>& pieces, size_t maxVertices) {
    Piece merged;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < pieces.size() && !changed; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j) {
                // The two ends of the shared edge are counted in both pieces: two triangles make 3
                // + 3 - 2 = 4 vertices.
                if (pieces[i].size() + pieces[j].size() - 2 > maxVertices) continue;
                if (!Merge(pieces[i], pieces[j], merged) || !IsConvex(p, merged)) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
            }
        }
    }
}

}  // namespace

std::vector<ConvexPiece> DecomposePolygon(std::span<const Vec2> points, int maxVertices) {
    // At least 3 so that a triangle fits, at most 8 because ConvexPiece has room for no more.
    const size_t maxV = static_cast<size_t>(std::clamp(maxVertices, 3, 8));
    const std::vector<Vec2> p = Clean(points);
    // Clean returns nothing when fewer than 3 usable vertices remain, so the code below can count
    // on a triangle or more.
    if (p.empty()) return {};
    std::vector<Piece> pieces;
    Piece whole(p.size());
    for (size_t i = 0; i < p.size(); ++i) whole[i] = static_cast<int>(i);
    if (p.size() <= maxV && IsConvex(p, whole)) {
        pieces.push_back(std::move(whole));
    } else {
        pieces = EarClip(p);
        MergePieces(p, pieces, maxV);
    }
    std::vector<ConvexPiece> out;
    out.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        ConvexPiece c;
        c.count = static_cast<int>(piece.size());
        for (size_t k = 0; k < piece.size(); ++k) c.points[k] = p[static_cast<size_t>(piece[k])];
        out.push_back(c);
    }
    return out;
}

}  // namespace engine
