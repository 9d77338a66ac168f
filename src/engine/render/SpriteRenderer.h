#pragma once
// Draws a sprite in the world at its object's placement (position, z rotation, scale), centred on the
// sprite's pivot. The drawn size is the sprite's world size unless a size is set; with tiling along x
// the sprite repeats at its own width across the set size (the last copy cut), as grass strips do.

#include "engine/render/RendererComponent.h"

namespace engine {

class Sprite;

class SpriteRenderer : public RendererComponent {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

    // The sprite is not owned (the sprite cache owns it).
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    // World units before the object's scale; (0, 0) = the sprite's own size.
    Vec2 Size() const;
    void SetSize(Vec2 size) { size_ = size; }
    bool TileX() const { return tileX_; }
    void SetTileX(bool tile) { tileX_ = tile; }

    // The drawn quad's axis-aligned world bounds (position and zero size without a sprite).
    Rect Bounds() const;

    void Draw(detail::DrawContext& ctx) override;

  private:
    const Sprite* sprite_ = nullptr;
    Color color_{};
    bool flipX_ = false, flipY_ = false, tileX_ = false;
    Vec2 size_{};
};

}  // namespace engine
