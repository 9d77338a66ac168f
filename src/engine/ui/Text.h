#pragma once
// A UI text label in DejaVu Sans Bold: font size in canvas units (em height), aligned inside the
// rectangle, wrapped at its width unless wrapping is off. The glyph texture is made once per string
// and size on screen; colour and alpha changes, and animated scales, reuse it.

#include <memory>
#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace detail {
class TextTexture;
}

class Text : public Graphic {
  public:
    Text();
    explicit Text(std::string text);
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float units) { fontSize_ = units; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }

    void DrawUI(detail::UIDrawContext& ctx, const Rect& rect, const Transform::Affine& toScreen) override;

  private:
    std::string text_;
    float fontSize_ = 40.f;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool wrap_ = true;
    std::unique_ptr<detail::TextTexture> texture_;
};

}  // namespace engine
