#pragma once
// A sprite renderer whose picture bends in the wind, as grass does. It is drawn in vertical slices with
// the bottom edge fixed and the top edge shifted sideways by
//     amplitude * sin(2 pi * (time / period + x / wavelength))
// where `time` is a float property of its material (the game animates it) and x is the world x of the
// slice edge, so strips laid side by side wave as one. A second material float, when set, lifts the
// whole picture by that many world units (a height offset). Without a material, or before the time
// property is set, it draws like a plain SpriteRenderer.

#include "engine/render/SpriteRenderer.h"

namespace engine {

struct SpriteSway {
    int timeProperty = -1;    // Material::PropertyToId of the running time; -1: no sway
    int heightProperty = -1;  // Material::PropertyToId of the height offset; -1: none
    float amplitude = 0.1f;   // world units at the top edge
    float period = 2.5f;      // units of the time property per swing
    float wavelength = 7.f;   // world units between crests along x
    int slicesPerTile = 8;    // 1..64
};

class SwaySpriteRenderer : public SpriteRenderer {
  public:
    SwaySpriteRenderer() = default;
    explicit SwaySpriteRenderer(const Sprite* sprite) : SpriteRenderer(sprite) {}

    SpriteSway& sway() { return sway_; }
    const SpriteSway& sway() const { return sway_; }

    // Where the top edge is moved at world x, from the material's current values.
    Vec2 TopOffset(float worldX) const;
    // The height offset alone (what the whole picture is lifted by).
    float HeightOffset() const;

    void Draw(detail::DrawContext& ctx) override;

  private:
    SpriteSway sway_;
};

}  // namespace engine
