/*
 * Exercises the engine's spline through its public calls: how tangent modes store and mirror
 * tangents, how evaluation and sampling follow the curve, and how bad indices are handled. Each
 * test builds a small spline point by point and gives a point its mode before its tangents, since
 * the mode decides what a tangent call does to the opposite side. Curves are judged geometrically,
 * by distance to a straight segment and by the angle between two directions, so no exact sample
 * positions are fixed.
 */
#include "engine/render/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Spline;
using engine::SplineSample;
using engine::TangentMode;
using engine::Vec2;

// Projects p onto the line through a and b, then clamps t so that points past an end measure to
// that end. For p (7, 4), a (0, 0), b (4, 0), t is 28 / 16, clamped to 1, and the distance is 5.
// The floor on the divisor keeps a zero-length segment from dividing by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = engine::Clamp01(engine::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-12f));
    return engine::Distance(p, a + ab * t);
}

// The angle comes from cross and dot together, so neither vector needs unit length. The sign is
// dropped: left and right turns both give 0 to 180.
float TurnDegrees(Vec2 a, Vec2 b) {
    return std::abs(std::atan2(engine::Cross(a, b), engine::Dot(a, b))) * engine::kRad2Deg;
}

// A closed square of side 4 whose points all take `mode` with the given tangents.
Spline Square(TangentMode mode, Vec2 left, Vec2 right) {
    Spline s;
    const Vec2 corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        s.InsertPointAt(i, corners[i]);
        s.SetTangentMode(i, mode);
        s.SetLeftTangent(i, left);
        s.SetRightTangent(i, right);
    }
    return s;
}

TEST(SplineTest, LinearPointsIgnoreTheirTangentsAndMakeStraightSegments) {
    const Spline s = Square(TangentMode::Linear, {-1, 2}, {1, 1.5f});
    std::vector<SplineSample> samples;
    s.Sample(samples);
    ASSERT_EQ(samples.size(), 4u);  // nothing between the corners
    for (int seg = 0; seg < s.SegmentCount(); ++seg) {
        // The modulo closes the loop: segment 3 runs from point 3 back to point 0.
        const Vec2 a = s.Point(seg).position, b = s.Point((seg + 1) % 4).position;
        for (float t : {0.1f, 0.37f, 0.5f, 0.9f}) EXPECT_LT(SegmentDistance(s.Evaluate(seg, t), a, b), 1e-5f);
    }
}

TEST(SplineTest, ContinuousTangentsMirrorAndTheCurvePassesSmoothly) {
    Spline s;
    s.SetClosed(false);
    const Vec2 pts[] = {{0, 0}, {3, 2}, {6, 0}};
    for (int i = 0; i < 3; ++i) s.InsertPointAt(i, pts[i]);
    s.SetTangentMode(1, TangentMode::Continuous);
    s.SetRightTangent(1, {1.5f, 0.5f});
    EXPECT_EQ(s.Point(1).leftTangent, (Vec2{-1.5f, -0.5f}));
    s.SetLeftTangent(1, {-1, 0});  // the one set last wins
    EXPECT_EQ(s.Point(1).rightTangent, (Vec2{1, 0}));

    // The curve leaves the chord and keeps its direction through the middle point.
    EXPECT_GT(SegmentDistance(s.Evaluate(0, 0.6f), pts[0], pts[1]), 0.05f);
    // Both derivatives are taken at point 1, the end of segment 0 and the start of segment 1. Only
    // their directions are compared, not their lengths.
    EXPECT_LT(TurnDegrees(s.Segment(0).Derivative(1), s.Segment(1).Derivative(0)), 1e-3f);
    std::vector<SplineSample> samples;
    s.Sample(samples);
    // More than three samples proves that points were added between the corners. The bare polyline
    // would turn about 67 degrees at (3, 2) and fail the check below.
    ASSERT_GT(samples.size(), 3u);
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        const Vec2 in = samples[i].position - samples[i - 1].position;
        const Vec2 out = samples[i + 1].position - samples[i].position;
        EXPECT_LT(TurnDegrees(in, out), 25.f) << "kink at sample " << i;
    }
}

TEST(SplineTest, BrokenTangentsStayIndependentAndMakeACorner) {
    Spline s;
    s.SetClosed(false);
    const Vec2 pts[] = {{0, 0}, {3, 0}, {6, 0}};
    for (int i = 0; i < 3; ++i) s.InsertPointAt(i, pts[i]);
    s.SetTangentMode(1, TangentMode::Broken);
    // Tangents are offsets from the point, so the curve arrives along the negated left one: (1,
    // -1) here, against (1, 1) on leaving.
    s.SetLeftTangent(1, {-1, 1});
    s.SetRightTangent(1, {1, 1});
    EXPECT_EQ(s.Point(1).leftTangent, (Vec2{-1, 1}));
    EXPECT_EQ(s.Point(1).rightTangent, (Vec2{1, 1}));
    // Coming in downwards-right, going out upwards-right: a 90 degree corner at the point.
    EXPECT_NEAR(TurnDegrees(s.Segment(0).Derivative(1), s.Segment(1).Derivative(0)), 90.f, 1e-3f);
    // Switching to continuous restores the mirror from the right tangent.
    s.SetTangentMode(1, TangentMode::Continuous);
    EXPECT_EQ(s.Point(1).leftTangent, (Vec2{-1, -1}));
}

TEST(SplineTest, SamplesStayWithinTheToleranceOfTheCurve) {
    // Square sets the left tangent first, so in continuous mode the right one wins and the left
    // ends up as (-2, 1.5), not zero.
    Spline s = Square(TangentMode::Continuous, {}, {2, -1.5f});
    for (const float tolerance : {0.1f, 0.01f, 0.002f}) {
        std::vector<SplineSample> samples;
        s.Sample(samples, tolerance);
        // Every sample is on its segment's curve, and the curve never strays from the polyline.
        for (int seg = 0; seg < s.SegmentCount(); ++seg) {
            std::vector<Vec2> run;
            for (const SplineSample& p : samples)
                if (p.segment == seg) run.push_back(p.position);
            // A segment's end point is tagged with the next segment, so it is added by hand to
            // complete the polyline.
            run.push_back(s.Point((seg + 1) % 4).position);
            ASSERT_EQ(run.front(), s.Point(seg).position);
            for (int k = 0; k <= 200; ++k) {
                const Vec2 c = s.Evaluate(seg, static_cast<float>(k) / 200.f);
                float best = 1e9f;
                for (size_t j = 0; j + 1 < run.size(); ++j)
                    best = std::min(best, SegmentDistance(c, run[j], run[j + 1]));
                // The small slack absorbs float rounding: at tolerance 0.002 the limit is 0.00203.
                EXPECT_LE(best, tolerance * 1.01f + 1e-5f) << "segment " << seg << " t " << k / 200.f;
            }
        }
    }
}

TEST(SplineTest, EditsOutsideThePointsAreIgnoredAndEveryChangeBumpsTheVersion) {
    Spline s;
    // Insertion clamps a bad index, while the setters below ignore one.
    s.InsertPointAt(5, {1, 1});   // clamped to the end
    s.InsertPointAt(-3, {0, 0});  // clamped to the front
    ASSERT_EQ(s.PointCount(), 2);
    EXPECT_EQ(s.Point(0).position, (Vec2{0, 0}));
    const auto v = s.Version();
    s.SetPosition(7, {9, 9});
    s.SetSpriteIndex(-1, 3);
    EXPECT_EQ(s.Version(), v);
    s.SetSpriteIndex(1, 1);
    EXPECT_GT(s.Version(), v);
    EXPECT_EQ(s.Point(1).spriteIndex, 1);
    s.Clear();
    EXPECT_EQ(s.SegmentCount(), 0);
    // The vector starts with an old sample to show that Sample empties its output even when the
    // spline has no points.
    std::vector<SplineSample> samples{{{1, 1}, 0}};
    s.Sample(samples);
    EXPECT_TRUE(samples.empty());
}

}  // namespace
