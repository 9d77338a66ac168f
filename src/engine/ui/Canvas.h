#pragma once
// The root of a piece of screen UI: its object's children (RectTransforms) are laid out in a canvas of
// reference-resolution units scaled to the screen, and drawn over the world after every camera.
//
// Scaling: scale = 2^lerp(log2(screenW / refW), log2(screenH / refH), match). The game uses match = 1
// (the default): the scale follows the screen height, so 1080 units always span the height and a wider
// screen (2400x1080 phones) gets a wider canvas (2400 units) with elements kept in place by their
// anchors. Canvases draw by sorting order (higher on top), then creation order.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleList.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
  public:
    Canvas();
    ~Canvas() override;

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, and the canvas size in units (from the current screen size, or
    // 1920x1080 when no display is open).
    float ScaleFactor() const;
    Vec2 Size() const;

    // Live canvases in draw order (bottom first).
    static const HandleList<Canvas>& All();
    std::uint64_t CreationSerial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 reference_{1920.f, 1080.f};
    float match_ = 1.f;
    int sortingOrder_ = 0;
    std::uint64_t serial_;
};

}  // namespace engine
