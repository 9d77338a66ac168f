/*
 * Triangulates a range of outlines and judges the result by properties instead of exact indices,
 * so the algorithm may choose different diagonals. For simple outlines the indices must be in
 * range, each triangle must be counter-clockwise with its centre inside, and the areas must add up
 * to that of the outline. Degenerate or self-crossing input has no such answer, so there the tests
 * ask mainly for an empty or bounded result.
 */
#include "engine/render/Triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Spline.h"

namespace {

using engine::Vec2;

// Even-odd test: a ray from p towards +x flips the result at each edge it crosses. j trails i and
// starts at the last point, which includes the closing edge. Using the same strict comparison for
// both ends counts a shared corner correctly and skips horizontal edges, so the division never
// meets a zero height.
bool InsidePolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The sign carries the winding: (0, 0), (4, 0), (0, 3) gives 6, and swapping the last two gives
// -6.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return 0.5f * engine::Cross(b - a, c - a);
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) {
    return {v.rbegin(), v.rend()};
}

// A rolling hill outline sampled from a spline, as level terrain is.
std::vector<Vec2> HillOutline() {
    engine::Spline s;
    // The points run along the bottom to the right and then back along the top to the left, which
    // is why the right tangents below point to -x.
    const Vec2 pts[] = {{-20, -10}, {20, -10}, {20, -2}, {8, 1}, {0, -3}, {-9, 2}, {-20, -1}};
    for (int i = 0; i < 7; ++i) s.InsertPointAt(i, pts[i]);
    for (int i = 3; i < 6; ++i) {
        s.SetTangentMode(i, engine::TangentMode::Continuous);
        s.SetRightTangent(i, {-3, 0});
    }
    std::vector<engine::SplineSample> samples;
    s.Sample(samples);
    std::vector<Vec2> out;
    for (const auto& p : samples) out.push_back(p.position);
    return out;
}

struct Case {
    std::string name;
    std::vector<Vec2> polygon;
};

TEST(TriangulationTest, TrianglesCoverTheOutlineExactly) {
    std::vector<Vec2> hexagon;
    for (int i = 0; i < 6; ++i) hexagon.push_back(engine::Rotate({3, 0}, 60.f * i));
    const std::vector<Vec2> lShape{{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
    const std::vector<Vec2> comb{{0, 0}, {10, 0}, {10, 5}, {9, 5}, {9, 1}, {7, 1}, {7, 5}, {6, 5},
                                 {6, 1}, {4, 1},  {4, 5},  {3, 5}, {3, 1}, {1, 1}, {1, 5}, {0, 5}};
    std::vector<Vec2> star;
    // Odd points take the short radius and even ones the long, so every second corner is concave.
    for (int i = 0; i < 10; ++i) star.push_back(engine::Rotate({i % 2 ? 1.5f : 4.f, 0}, 36.f * i));
    std::vector<Vec2> combDown;  // teeth hanging down: the sweep meets split corners, not merge ones
    for (const Vec2 p : comb) combDown.push_back({p.x, -p.y});
    // Large outlines with many split and merge corners: the sweep's status must stay ordered.
    std::vector<Vec2> wavy, jagged;
    // A fixed seed gives the same outline on every run, and unsigned overflow wraps by definition.
    unsigned seed = 12345;
    for (int i = 0; i < 2048; ++i) {
        const float a = 2.f * engine::kPi * static_cast<float>(i) / 2048.f;
        const float r = 10.f + 2.f * std::sin(12.f * a);
        wavy.push_back({r * std::cos(a), r * std::sin(a)});
        seed = seed * 1103515245u + 12345u;
        const float rj = 3.f + 7.f * static_cast<float>((seed >> 16) & 0x7fff) / 32767.f;
        // Keeping one angle in four leaves 512 points, with radii from 3 to 10.
        if (i % 4 == 0) jagged.push_back({rj * std::cos(a), rj * std::sin(a)});
    }
    // Collinear runs and a repeated point add no area and must add no triangle either.
    const std::vector<Vec2> withCollinear{{0, 0}, {2, 0}, {4, 0}, {4, 0}, {4, 3}, {2, 3}, {0, 3}, {0, 1.5f}};
    const std::vector<Case> cases{
        {"convex square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"convex hexagon, clockwise", Reversed(hexagon)},
        {"concave L", lShape},
        {"concave L, clockwise", Reversed(lShape)},
        {"concave comb", comb},
        {"concave comb, upside down", combDown},
        {"wavy outline of 2048 points", wavy},
        {"jagged star of 512 points, clockwise", Reversed(jagged)},
        {"concave star", star},
        {"collinear and repeated points", withCollinear},
        {"sampled hill", HillOutline()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> idx;
        engine::Triangulate(c.polygon, idx);
        ASSERT_EQ(idx.size() % 3, 0u);
        // A simple polygon of n points splits into n - 2 triangles. Collinear or repeated points
        // can lower that: the 8-point case may give at most 6.
        EXPECT_LE(idx.size() / 3, c.polygon.size() - 2);
        float sum = 0;
        for (size_t t = 0; t < idx.size(); t += 3) {
            for (int k = 0; k < 3; ++k) ASSERT_LT(static_cast<size_t>(idx[t + k]), c.polygon.size());
            const Vec2 a = c.polygon[idx[t]], b = c.polygon[idx[t + 1]], d = c.polygon[idx[t + 2]];
            const float area = TriangleArea(a, b, d);
            EXPECT_GT(area, 0.f);  // counter-clockwise, never degenerate
            // A triangle spanning a notch could still have positive area; its centre falling
            // outside gives it away.
            EXPECT_TRUE(InsidePolygon((a + b + d) / 3.f, c.polygon));
            sum += area;
        }
        // The absolute value lets clockwise outlines compare too. The tolerance scales with size:
        // the L has area 20, so the sum may be off by 0.0002.
        const float expected = std::abs(engine::SignedArea(c.polygon));
        EXPECT_NEAR(sum, expected, expected * 1e-5f);
    }
}

TEST(TriangulationTest, DegenerateAndSelfCrossingInputEndsBounded) {
    // Old indices are left in on purpose: too few points must still clear the output.
    std::vector<int> idx{1, 2, 3};
    engine::Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}, idx);
    EXPECT_TRUE(idx.empty());
    engine::Triangulate(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, idx);
    EXPECT_TRUE(idx.empty());
    const std::vector<Vec2> bowtie{{0, 0}, {4, 4}, {4, 0}, {0, 4}, {-1, 2}};
    engine::Triangulate(bowtie, idx);
    EXPECT_LE(idx.size() / 3, bowtie.size() - 2);
    // A scribble crossing itself everywhere, with repeated points: it must still end, bounded.
    std::vector<Vec2> scribble;
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Whole coordinates from 0 to 19 make crossings, collinear runs and repeats frequent.
        const float x = static_cast<float>((seed >> 16) % 20), y = static_cast<float>((seed >> 8) % 20);
        scribble.push_back({x, y});
    }
    engine::Triangulate(scribble, idx);
    EXPECT_LE(idx.size() / 3, scribble.size() - 2);
    for (int i : idx) EXPECT_LT(static_cast<size_t>(i), scribble.size());
    // Comparisons with NaN are false, which can upset any ordering by position. Only the triangle
    // count is checked here, not the shape.
    const float nan = std::nanf("");
    engine::Triangulate(std::vector<Vec2>{{0, 0}, {nan, 1}, {4, 4}, {0, 4}}, idx);
    EXPECT_LE(idx.size() / 3, 2u);
}

}  // namespace
