#pragma once
// A polyline ribbon through points given in world space (or in the object's space when not using world
// space), with a width and a colour running linearly from the first point to the last.
// SetPositionCount allocates only when the count grows past what it held before.

#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

class LineRenderer : public RendererComponent {
  public:
    int PositionCount() const { return count_; }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    bool UseWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool world) { worldSpace_ = world; }

    void Draw(detail::DrawContext& ctx) override;

  private:
    std::vector<Vec3> points_;
    int count_ = 0;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_{}, endColor_{};
    bool worldSpace_ = true;
    std::vector<Vec3> drawPoints_;
    std::vector<float> drawWidths_;
    std::vector<Color> drawColors_;
};

}  // namespace engine
