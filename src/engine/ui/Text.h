#pragma once
// A UI text label in DejaVu Sans Bold: font size in canvas units (em height), aligned inside the
// rectangle, wrapped at its width unless wrapping is off. A text too big for its rectangle is drawn
// smaller until it fits, down to half its size (a longer translation keeps to its box). The glyph
// texture is made once per string and size on screen; colour and alpha changes, and animated scales,
// reuse it.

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
    // An outline of `width` canvas units around the glyphs, in `color` (its alpha times the text's);
    // width 0: none. It keeps pale text readable over a busy or bright picture.
    void SetOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    Color OutlineColor() const { return outlineColor_; }
    float OutlineWidth() const { return outlineWidth_; }

    void DrawUI(detail::UIDrawContext& ctx, const Rect& rect, const Transform::Affine& toScreen) override;
    Rect DrawnRect(const Rect& rect) const override;

  private:
    // The pixel size the text fits its rectangle at, from `px` down; remembered until the text, the
    // size or the rectangle changes.
    int FittedSize(int px, int wrap, int align, const Rect& r, float unitsPerPixel);

    struct Fit {
        std::string text;
        int base = 0, wrap = 0;
        float width = 0.f, height = 0.f;
        int size = 0;
    };
    std::string text_;
    float fontSize_ = 40.f;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool wrap_ = true;
    Color outlineColor_{0, 0, 0, 1};
    float outlineWidth_ = 0.f;
    Rect drawn_{};  // the lines as last drawn, relative to the rectangle's corner
    std::unique_ptr<detail::TextTexture> texture_;
    std::unique_ptr<detail::TextTexture> outline_;
    Fit fit_;
};

}  // namespace engine
