#include "engine/render/SplineShapeGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Triangulation.h"

namespace {

using engine::Mesh;
using engine::Spline;
using engine::SplineShapeGeometry;
using engine::SplineShapeStyle;
using engine::Vec2;

float MeshArea(const Mesh& m) {
    float a = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec2 p = m.vertices[m.indices[t]], q = m.vertices[m.indices[t + 1]],
                   r = m.vertices[m.indices[t + 2]];
        a += std::abs(engine::Cross(q - p, r - p)) * 0.5f;
    }
    return a;
}

Spline Outline(std::initializer_list<Vec2> pts, std::initializer_list<int> sprites) {
    Spline s;
    for (Vec2 p : pts) s.InsertPointAt(s.PointCount(), p);
    int i = 0;
    for (int k : sprites) s.SetSpriteIndex(i++, k);
    return s;
}

SplineShapeStyle Style() {
    SplineShapeStyle st;
    st.fillTileSize = {2, 4};
    st.edgeHeight = 0.6f;
    st.edgeOutside = 0.25f;
    st.edgeTileLength = {2.4f, 2.4f};
    return st;
}

// The ground block of the first level: a wide rectangle whose top is the playing surface.
TEST(SplineShapeGeometryTest, GroundBlockIsFilledAndEdgedOnlyOnTop) {
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        const Spline s = clockwise
                             ? Outline({{-40, -3.5f}, {-40, -20}, {40, -20}, {40, -3.5f}}, {1, 0, 0, 0})
                             : Outline({{-40, -3.5f}, {40, -3.5f}, {40, -20}, {-40, -20}}, {0, 1, 0, 0});
        SplineShapeGeometry g;
        engine::BuildSplineShapeGeometry(s, Style(), g);
        EXPECT_NEAR(MeshArea(g.fill), 80 * 16.5f, 1e-2f);
        // Fill uv is the local position over the tile size: the texture repeats in the shape's space.
        for (size_t i = 0; i < g.fill.vertices.size(); ++i) {
            EXPECT_FLOAT_EQ(g.fill.uv[i].x, g.fill.vertices[i].x / 2);
            EXPECT_FLOAT_EQ(g.fill.uv[i].y, g.fill.vertices[i].y / 4);
        }
        ASSERT_EQ(g.edges.size(), 2u);
        EXPECT_TRUE(g.edges[1].indices.empty());  // the side the variant-1 point starts is a wall
        const Mesh& top = g.edges[0];
        ASSERT_EQ(top.vertices.size(), 4u);
        EXPECT_NEAR(MeshArea(top), 80 * 0.6f, 1e-3f);
        float lo = 1e9f, hi = -1e9f, u = 0;
        for (size_t i = 0; i < top.vertices.size(); ++i) {
            lo = std::min(lo, top.vertices[i].y);
            hi = std::max(hi, top.vertices[i].y);
            u = std::max(u, top.uv[i].x);
            // The outer side (v = 1) is the upper one.
            EXPECT_EQ(top.uv[i].y == 1.f, top.vertices[i].y > -3.5f);
        }
        EXPECT_NEAR(hi, -3.5f + 0.15f, 1e-5f);  // a quarter of the strip above the surface
        EXPECT_NEAR(lo, -3.5f - 0.45f, 1e-5f);
        EXPECT_NEAR(u, 80 / 2.4f, 1e-3f);
    }
}

TEST(SplineShapeGeometryTest, EdgeVariantsFollowTheirPointsAndShareTheirJoints) {
    // A roof-shaped top: rising from variant 0's point, falling from variant 1's.
    const Spline s = Outline({{0, 0}, {10, 0}, {10, 3}, {5, 5}, {0, 3}}, {0, 0, 0, 1, 0});
    SplineShapeGeometry g;
    engine::BuildSplineShapeGeometry(s, Style(), g);
    ASSERT_EQ(g.edges[0].vertices.size(), 4u);  // (10,3) -> (5,5)
    ASSERT_EQ(g.edges[1].vertices.size(), 4u);  // (5,5) -> (0,3)
    // Both strips end on the same mitred joint at the ridge: no gap, no overlap step.
    const Mesh &a = g.edges[0], &b = g.edges[1];
    EXPECT_EQ(a.vertices[2], b.vertices[0]);
    EXPECT_EQ(a.vertices[3], b.vertices[1]);
    EXPECT_NEAR(a.vertices[3].x, 5, 1e-5f);  // the joint bisects the ridge
    EXPECT_GT(a.vertices[3].y, 5);
    // Each run's texture starts over at u = 0 and advances with its length.
    EXPECT_FLOAT_EQ(b.uv[0].x, 0);
    EXPECT_NEAR(b.uv[2].x, std::sqrt(29.f) / 2.4f, 1e-4f);
}

TEST(SplineShapeGeometryTest, CurvedTopsAreSampledAndSpritesOutOfRangeAreClamped) {
    Spline s = Outline({{0, 0}, {12, 0}, {12, 2}, {6, 2}, {0, 2}}, {0, 0, 0, 7, -2});
    s.SetTangentMode(3, engine::TangentMode::Continuous);
    s.SetRightTangent(3, {-2, 1.5f});
    SplineShapeGeometry g;
    engine::BuildSplineShapeGeometry(s, Style(), g);
    EXPECT_GT(g.outline.size(), 10u);
    EXPECT_NEAR(MeshArea(g.fill), std::abs(engine::SignedArea(g.fill.vertices)), 1e-3f);
    EXPECT_FALSE(g.edges[1].indices.empty());  // 7 -> the last variant
    EXPECT_FALSE(g.edges[0].indices.empty());  // -2 -> the first
    for (const Mesh& m : g.edges)
        for (int i : m.indices) ASSERT_LT(static_cast<size_t>(i), m.vertices.size());
}

TEST(SplineShapeGeometryTest, TooFewPointsOrAnOpenSplineDrawNothing) {
    SplineShapeGeometry g;
    engine::BuildSplineShapeGeometry(Outline({{0, 0}, {1, 0}}, {}), Style(), g);
    EXPECT_TRUE(g.fill.indices.empty());
    Spline open = Outline({{0, 0}, {1, 0}, {1, 1}}, {});
    open.SetClosed(false);
    engine::BuildSplineShapeGeometry(open, Style(), g);
    EXPECT_TRUE(g.fill.indices.empty());
    EXPECT_TRUE(g.edges[0].indices.empty());
}

}  // namespace
