#pragma once
// A fading ribbon behind a moving object. While emitting, the object's position is recorded once per
// frame (after the frame's tweens) when it has moved at least the minimum vertex distance from the
// last recorded point, so a trail standing still fades away. Points older than `time` seconds of
// scaled time fall off the tail. Width runs linearly from the head to the tail, colour follows the
// gradient (0 = head, 1 = tail). Storage is fixed at construction: when full, the oldest point goes.
// Switching the renderer off forgets the path.

#include <vector>

#include "engine/core/Gradient.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class TrailRenderer : public RendererComponent {
  public:
    explicit TrailRenderer(int capacity = 128);

    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    const Gradient& ColorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
    float MinVertexDistance() const { return minDistance_; }
    void SetMinVertexDistance(float d) { minDistance_ = d; }

    // Forgets the recorded path.
    void Clear() {
        count_ = 0;
        hasLast_ = false;
    }
    int PointCount() const { return count_; }

    void AdvanceFrame() override;
    void Draw(detail::DrawContext& ctx) override;
    void OnDisable() override;

  private:
    struct Point {
        Vec3 position;
        double time;
    };
    const Point& At(int i) const;  // 0 = oldest

    std::vector<Point> points_;  // ring buffer
    int head_ = 0, count_ = 0;
    Vec3 last_{};  // the last recorded position, kept after it ages out
    bool hasLast_ = false;
    bool emitting_ = true;
    float time_ = 0.5f, startWidth_ = 0.3f, endWidth_ = 0.f, minDistance_ = 0.1f;
    Gradient gradient_ = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    // Scratch for drawing, sized with the ring.
    std::vector<Vec3> drawPoints_;
    std::vector<float> drawWidths_;
    std::vector<Color> drawColors_;
};

}  // namespace engine
