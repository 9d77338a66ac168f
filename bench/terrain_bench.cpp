// Cost of rebuilding spline terrain: sampling, triangulating and edging an outline, as a level change
// does once per spline.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/SplineShapeGeometry.h"
#include "engine/render/Triangulation.h"

namespace {

// A ground outline with `hills` curved bumps across 80 m, closed underneath.
engine::Spline Ground(int hills) {
    engine::Spline s;
    // The outline starts with the two bottom corners, left then right, and comes back along the
    // top from right to left, so it runs counter-clockwise.
    s.InsertPointAt(0, {-40, -20});
    s.InsertPointAt(1, {40, -20});
    for (int i = 0; i <= hills; ++i) {
        // Spreads the top points evenly, so hills must be at least 1. With 8 hills they are 10
        // apart: i = 0 gives 40, i = 3 gives 10 and i = 8 gives -40.
        const float x = 40.f - 80.f * static_cast<float>(i) / static_cast<float>(hills);
        const int k = s.PointCount();
        s.InsertPointAt(k, {x, (i % 2) ? 1.5f : -3.5f});
        if (i > 0 && i < hills) {
            s.SetTangentMode(k, engine::TangentMode::Continuous);
            // The tangent points left, the way the outline travels, and is half the point spacing
            // long: 5 for 8 hills. The two end points get none.
            s.SetRightTangent(k, {-40.f / static_cast<float>(hills), 0});
        }
        s.SetSpriteIndex(k, i % 2);
    }
    return s;
}

void BM_SplineShapeRebuild(benchmark::State& state) {
    const engine::Spline s = Ground(static_cast<int>(state.range(0)));
    engine::SplineShapeStyle style;
    style.fillTileSize = {5.12f, 5.12f};
    style.edgeHeight = 1.1f;
    style.edgeTileLength = {4.4f, 4.4f};
    // Reused by every iteration, so storage kept from one rebuild can serve the next, and later
    // rebuilds need not start from nothing.
    engine::SplineShapeGeometry g;
    for (auto _ : state) {
        engine::BuildSplineShapeGeometry(s, style, g);
        benchmark::DoNotOptimize(g.fill.indices.data());
    }
    state.counters["outline_points"] = static_cast<double>(g.outline.size());
}
BENCHMARK(BM_SplineShapeRebuild)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_TriangulateWavyOutline(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Vec2> poly;
    for (int i = 0; i < n; ++i) {
        const float a = 2.f * engine::kPi * static_cast<float>(i) / static_cast<float>(n);
        // The radius swings between 8 and 12 in twelve waves, so 64 points give about five per
        // wave and 2048 about 170.
        const float r = 10.f + 2.f * std::sin(12.f * a);  // concave all round
        poly.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<int> idx;
    for (auto _ : state) {
        engine::Triangulate(poly, idx);
        benchmark::DoNotOptimize(idx.data());
    }
}
BENCHMARK(BM_TriangulateWavyOutline)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

}  // namespace
