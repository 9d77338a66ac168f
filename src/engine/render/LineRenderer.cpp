/*
 * Turns the stored points into per-point positions, half widths and colours each time it draws,
 * then hands them to DrawRibbon. The work buffers are sized with the points, so drawing itself
 * doesn't resize them.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/detail/Draw.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    count_ = std::clamp(count, 0, 1 << 16);
    const auto n = static_cast<std::size_t>(count_);
    // Buffers only grow. Lowering the count hides points without erasing them, and raising it
    // again brings the old values back.
    if (points_.size() < n) {
        points_.resize(n);
        drawPoints_.resize(n);
        drawWidths_.resize(n);
        drawColors_.resize(n);
    }
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < count_) points_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return (index >= 0 && index < count_) ? points_[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(detail::DrawContext& ctx) {
    // One point makes no segment, and would divide by zero below.
    if (count_ < 2) return;
    const Color tint = MaterialTint();
    for (int i = 0; i < count_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float t = static_cast<float>(i) / static_cast<float>(count_ - 1);
        drawPoints_[k] = worldSpace_ ? points_[k] : transform().TransformPoint(points_[k]);
        // Widths 0.2 to 0.4 over three points give 0.1, 0.15 and 0.2.
        drawWidths_[k] = 0.5f * Lerp(startWidth_, endWidth_, t);
        drawColors_[k] = detail::Mul(Lerp(startColor_, endColor_, t), tint);
    }
    detail::DrawRibbon(ctx, detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha),
                       drawPoints_.data(), count_, drawWidths_.data(), drawColors_.data());
}

}  // namespace engine
