/*
 * Edits a list of control points and turns it into Bezier segments, then into a polyline. An edit
 * that passes its index check raises the version, even when the new value equals the old. Segment
 * resolves the tangent modes of two neighbouring points into handles, and Sample walks the
 * segments in order, halving the curved ones until they are flat enough. The helpers append to one
 * shared output, so the order of the calls is the order of points along the outline.
 */
#include "engine/render/Spline.h"

#include <algorithm>

namespace engine {

// The four weights sum to 1 for any t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 BezierSegment::Evaluate(float t) const {
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

// Not normalised, and zero at an end whose handle sits on it: at t = 0 only 3 * (p1 - p0) is left.
Vec2 BezierSegment::Derivative(float t) const {
    const float u = 1.f - t;
    return (p1 - p0) * (3.f * u * u) + (p2 - p1) * (6.f * u * t) + (p3 - p2) * (3.f * t * t);
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    Changed();
}

void Spline::Clear() {
    points_.clear();
    Changed();
}

void Spline::InsertPointAt(int index, Vec2 position) {
    const int at = std::clamp(index, 0, PointCount());
    SplinePoint p;
    p.position = position;
    points_.insert(points_.begin() + at, p);
    Changed();
}

void Spline::RemovePointAt(int index) {
    if (!Valid(index)) return;
    points_.erase(points_.begin() + index);
    Changed();
}

void Spline::SetPosition(int index, Vec2 position) {
    if (!Valid(index)) return;
    points_[static_cast<size_t>(index)].position = position;
    Changed();
}

void Spline::SetLeftTangent(int index, Vec2 tangent) {
    if (!Valid(index)) return;
    SplinePoint& p = points_[static_cast<size_t>(index)];
    p.leftTangent = tangent;
    if (p.mode == TangentMode::Continuous) p.rightTangent = -tangent;
    Changed();
}

void Spline::SetRightTangent(int index, Vec2 tangent) {
    if (!Valid(index)) return;
    SplinePoint& p = points_[static_cast<size_t>(index)];
    p.rightTangent = tangent;
    if (p.mode == TangentMode::Continuous) p.leftTangent = -tangent;
    Changed();
}

void Spline::SetTangentMode(int index, TangentMode mode) {
    if (!Valid(index)) return;
    SplinePoint& p = points_[static_cast<size_t>(index)];
    p.mode = mode;
    if (mode == TangentMode::Continuous) p.leftTangent = -p.rightTangent;
    Changed();
}

void Spline::SetSpriteIndex(int index, int spriteIndex) {
    if (!Valid(index)) return;
    points_[static_cast<size_t>(index)].spriteIndex = spriteIndex;
    Changed();
}

int Spline::SegmentCount() const {
    const int n = PointCount();
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// The index is not checked: it must be in 0..SegmentCount() - 1, which also keeps n from being
// zero in the modulo. With 4 points, segment 3 of a closed spline joins point 3 to point (3 + 1) %
// 4 = 0.
BezierSegment Spline::Segment(int index) const {
    const int n = PointCount();
    const SplinePoint& a = points_[static_cast<size_t>(index)];
    const SplinePoint& b = points_[static_cast<size_t>((index + 1) % n)];
    BezierSegment s;
    s.p0 = a.position;
    s.p3 = b.position;
    s.p1 = a.mode == TangentMode::Linear ? a.position : a.position + a.rightTangent;
    s.p2 = b.mode == TangentMode::Linear ? b.position : b.position + b.leftTangent;
    return s;
}

namespace {

// Distance of the handles from the chord: the polyline p0-p3 is within it of the curve.
float Flatness(const BezierSegment& s) {
    const Vec2 chord = s.p3 - s.p0;
    const float len = chord.Length();
    // A chord without length has no direction to measure from and would divide by zero, so a loop
    // back to its start is judged by how far its handles reach.
    if (len < 1e-6f) return std::max(Distance(s.p1, s.p0), Distance(s.p2, s.p0));
    // The cross product is the chord's length times the handle's height above it: chord (4, 0) and
    // handle offset (1, 2) give 8 / 4 = 2.
    const float d1 = std::abs(Cross(chord, s.p1 - s.p0)) / len;
    const float d2 = std::abs(Cross(chord, s.p2 - s.p0)) / len;
    return std::max(d1, d2);
}

void Append(std::vector<SplineSample>& out, Vec2 p, int segment) {
    // Compares squared lengths, so points closer than 1e-5 merge; the earlier sample stays and
    // keeps its segment number.
    if (!out.empty() && (out.back().position - p).SqrLength() < 1e-10f) return;
    out.push_back({p, segment});
}

// Emits the points of `s` after p0 and before p3 (de Casteljau halving until flat).
void Subdivide(const BezierSegment& s, float tolerance, int depth, int segment,
               std::vector<SplineSample>& out) {
    if (depth >= Spline::kMaxDepth || Flatness(s) <= tolerance) return;
    const Vec2 p01 = (s.p0 + s.p1) * 0.5f, p12 = (s.p1 + s.p2) * 0.5f, p23 = (s.p2 + s.p3) * 0.5f;
    const Vec2 p012 = (p01 + p12) * 0.5f, p123 = (p12 + p23) * 0.5f;
    const Vec2 mid = (p012 + p123) * 0.5f;
    // First half, midpoint, second half: any other order would scramble the polyline.
    Subdivide({s.p0, p01, p012, mid}, tolerance, depth + 1, segment, out);
    Append(out, mid, segment);
    Subdivide({mid, p123, p23, s.p3}, tolerance, depth + 1, segment, out);
}

}  // namespace

void Spline::Sample(std::vector<SplineSample>& out, float tolerance) const {
    out.clear();
    const int n = PointCount();
    if (n == 1) out.push_back({points_[0].position, 0});
    const int segments = SegmentCount();
    const float tol = std::max(tolerance, 1e-4f);
    for (int i = 0; i < segments; ++i) {
        const BezierSegment s = Segment(i);
        Append(out, s.p0, i);
        if (!s.IsStraight()) Subdivide(s, tol, 0, i, out);
    }
    // The last point of an open spline starts no segment, so the loop has not emitted it; it is
    // labelled with the segment that ends there.
    if (!closed_ && n >= 2) Append(out, points_.back().position, segments - 1);
    // A closed outline's last sample may land on its first point.
    if (closed_ && out.size() > 1 && (out.back().position - out.front().position).SqrLength() < 1e-10f)
        out.pop_back();
}

}  // namespace engine
