#pragma once
// Text drawn in the world (score pop-ups): DejaVu Sans Bold, white glyphs tinted by the colour.
// Size is the font's em height in world units before the object's scale; the alignment places the text
// around the object's position (MiddleCenter: centred on it). The glyph texture is made once per
// string and screen size and reused while neither changes; an animated scale reuses it too.

#include <memory>
#include <string>

#include "engine/render/RendererComponent.h"
#include "engine/render/TextAlignment.h"

namespace engine {

namespace detail {
class TextTexture;
}

class TextLabel : public RendererComponent {
  public:
    TextLabel();
    explicit TextLabel(std::string text);
    ~TextLabel() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Size() const { return size_; }
    void SetSize(float worldUnits) { size_ = worldUnits; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }

    void Draw(detail::DrawContext& ctx) override;

  private:
    std::string text_;
    Color color_{};
    float size_ = 1.f;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    std::unique_ptr<detail::TextTexture> texture_;
};

}  // namespace engine
