#pragma once
// The outline of a spline-shaped sprite: control points joined by cubic Bezier segments, closed by
// default (the last point joins the first). Each point has a left (incoming) and a right (outgoing)
// tangent, relative to the point, and a tangent mode:
//   Linear     - the tangents are ignored: the segments meet the point in straight lines;
//   Continuous - the tangents mirror each other (left = -right), so the curve passes through smoothly;
//   Broken     - the tangents are independent, so the curve may turn a corner at the point.
// Setting either tangent of a Continuous point sets the other to its mirror (the one set last wins);
// switching a point to Continuous mirrors its left tangent from its right one.
// A point also carries a sprite index: the edge variant drawn along the segment that starts there.
//
// Plain value type; knows nothing of drawing. Indices outside the point range are ignored by setters.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TangentMode : int { Linear = 0, Continuous = 1, Broken = 2 };

struct SplinePoint {
    Vec2 position;
    Vec2 leftTangent;
    Vec2 rightTangent;
    TangentMode mode = TangentMode::Linear;
    int spriteIndex = 0;
};

// One cubic Bezier segment in control-polygon form.
struct BezierSegment {
    Vec2 p0, p1, p2, p3;
    Vec2 Evaluate(float t) const;
    Vec2 Derivative(float t) const;
    // Both handles sit on their end points: the segment is the straight line p0-p3.
    bool IsStraight() const { return p1 == p0 && p2 == p3; }
};

// A point of a sampled outline and the segment it lies on.
struct SplineSample {
    Vec2 position;
    int segment = 0;
};

class Spline {
  public:
    // Largest distance, in world units, the sampled polyline may stray from the true curve.
    static constexpr float kDefaultTolerance = 0.01f;
    // Subdivision depth limit: at most 2^kMaxDepth samples per curved segment, whatever the tolerance.
    static constexpr int kMaxDepth = 8;

    bool Closed() const { return closed_; }
    void SetClosed(bool closed);

    int PointCount() const { return static_cast<int>(points_.size()); }
    const SplinePoint& Point(int index) const { return points_[static_cast<size_t>(index)]; }
    const std::vector<SplinePoint>& Points() const { return points_; }

    void Clear();
    // Inserts a Linear point with zero tangents before `index` (clamped to 0..PointCount()).
    void InsertPointAt(int index, Vec2 position);
    void RemovePointAt(int index);
    void SetPosition(int index, Vec2 position);
    void SetLeftTangent(int index, Vec2 tangent);
    void SetRightTangent(int index, Vec2 tangent);
    void SetTangentMode(int index, TangentMode mode);
    void SetSpriteIndex(int index, int spriteIndex);

    // Closed: one segment per point (with at least 2 points); open: one fewer.
    int SegmentCount() const;
    // Segment i runs from point i to point i + 1 (the last of a closed spline back to point 0).
    // A Linear end contributes no handle.
    BezierSegment Segment(int index) const;
    Vec2 Evaluate(int segment, float t) const { return Segment(segment).Evaluate(t); }

    // The outline as a polyline, replacing `out`'s contents: every control point plus as many points on
    // curved segments as keep the polyline within `tolerance` of the curve. Each segment contributes
    // its start and inner points; an open spline adds its last point too. Coincident neighbours are
    // merged.
    void Sample(std::vector<SplineSample>& out, float tolerance = kDefaultTolerance) const;

    // Grows with every change; renderers compare it to know when to rebuild.
    std::uint64_t Version() const { return version_; }

  private:
    bool Valid(int index) const { return index >= 0 && index < PointCount(); }
    void Changed() { ++version_; }

    std::vector<SplinePoint> points_;
    bool closed_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace engine
