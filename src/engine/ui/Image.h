#pragma once
// A UI picture: a sprite (a plain colour box when none) stretched over the rectangle (simple), drawn
// as a nine-slice keeping the sprite's border unscaled (sliced; border in canvas units = border pixels
// x 100 / the sprite's pixels per unit), or cut to a fraction of the rectangle (filled: horizontal from
// the left or right, vertical from the bottom or top).

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(const Sprite* sprite) : sprite_(sprite) {}

    // Not owned (the sprite cache owns it).
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod Method() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0: from the left / bottom; 1: from the right / top.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
    // Simple and filled images keep the sprite's aspect inside the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    void DrawUI(detail::UIDrawContext& ctx, const Rect& rect, const Transform::Affine& toScreen) override;
    Rect DrawnRect(const Rect& rect) const override;

  private:
    Rect Fitted(const Rect& rect) const;

    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
};

}  // namespace engine
