/*
 * Records an object's path in a ring buffer and draws it as a ribbon. AdvanceFrame drops expired
 * points and may add one; Draw only reads the ring, copying it newest first into scratch arrays.
 * Both use scaled time, so a paused clock also stops the fading.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/detail/Draw.h"

namespace engine {

TrailRenderer::TrailRenderer(int capacity) {
    const auto n = static_cast<std::size_t>(std::clamp(capacity, 2, 4096));
    points_.resize(n);
    // One slot more than the ring, for the live position that Draw puts in front.
    drawPoints_.resize(n + 1);
    drawWidths_.resize(n + 1);
    drawColors_.resize(n + 1);
}

const TrailRenderer::Point& TrailRenderer::At(int i) const {
    const int n = static_cast<int>(points_.size());
    // head_ is the next slot to write. With n = 4, head_ = 1 and count_ = 3, the oldest point is
    // in slot 2; adding n keeps the index from going negative.
    return points_[static_cast<std::size_t>((head_ - count_ + i + n) % n)];
}

void TrailRenderer::OnDisable() {
    // A trail switched off does not join its next path to the old one.
    Clear();
    RendererComponent::OnDisable();
}

void TrailRenderer::AdvanceFrame() {
    const double now = Time::ScaledTime();
    while (count_ > 0 && now - At(0).time > time_) --count_;
    if (!emitting_) return;
    const Vec3 p = transform().Position();
    // last_ outlives its point, so a resting object adds nothing even once the trail has emptied.
    if (hasLast_ && (p - last_).Length() < minDistance_) return;
    last_ = p;
    hasLast_ = true;
    const int n = static_cast<int>(points_.size());
    // When the ring is full, this slot holds the oldest point, which is overwritten.
    points_[static_cast<std::size_t>(head_)] = {p, now};
    head_ = (head_ + 1) % n;
    count_ = std::min(count_ + 1, n);
}

void TrailRenderer::Draw(detail::DrawContext& ctx) {
    if (count_ == 0 || time_ <= 0.f) return;
    const double now = Time::ScaledTime();
    const Color tint = MaterialTint();
    // Newest first: the live position leads while emitting.
    int k = 0;
    auto add = [&](Vec3 p, double t) {
        const float age = Clamp01(static_cast<float>((now - t) / time_));
        drawPoints_[static_cast<std::size_t>(k)] = p;
        // Halved to measure from the centre line: with the default widths and lifetime, a point
        // 0.25 seconds old has age 0.5, width 0.15 and half-width 0.075.
        drawWidths_[static_cast<std::size_t>(k)] = 0.5f * Lerp(startWidth_, endWidth_, age);
        drawColors_[static_cast<std::size_t>(k)] = detail::Mul(gradient_.Evaluate(age), tint);
        ++k;
    };
    if (emitting_) add(transform().Position(), now);
    for (int i = count_ - 1; i >= 0; --i) add(At(i).position, At(i).time);
    detail::DrawRibbon(ctx, detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha),
                       drawPoints_.data(), k, drawWidths_.data(), drawColors_.data());
}

}  // namespace engine
