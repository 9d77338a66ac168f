#pragma once
// A picture loaded from a PNG or an SVG file, shared by every renderer that shows it.
//
// Sprites are cached by path and owned by the cache for the whole run: Load returns the same pointer
// for the same path, and renderers hold plain pointers. Loading reads only the file's header (the
// natural size); the pixels are made the first time the sprite is drawn, so headless runs that draw
// nothing never decode anything. An SVG is rasterised at the resolution the screen needs (in
// eighth-octave steps of its natural size) and again, larger, when a draw needs more than that step;
// it never shrinks. A PNG is uploaded once at its own size. Neither keeps a copy of its pixels: the
// texture holds the only one. The first frame drawn of another scene frees the textures of the
// sprites it does not draw; they are made again when next drawn.
//
// World size = natural pixel size / pixels per unit (100 by default). The pivot (normalised, centre by
// default) is the point of the sprite placed at its object's position. The border (natural pixels,
// left/bottom/right/top) is the nine-slice frame that sliced UI images keep unscaled.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

namespace detail {
struct SpriteRaster;
}

class Sprite {
  public:
    // nullptr when the file cannot be read, is not a PNG/SVG, or declares an absurd size.
    static Sprite* Load(const std::string& path);
    // Forgets every sprite (tests, shutdown): pointers from Load are invalid afterwards.
    static void ClearCache();

    const std::string& Path() const { return path_; }
    bool IsVector() const { return vector_; }
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    float PixelsPerUnit() const { return ppu_; }
    void SetPixelsPerUnit(float ppu) { ppu_ = ppu > 1e-3f ? ppu : 1e-3f; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 normalised) { pivot_ = normalised; }
    Vec2 WorldSize() const { return {static_cast<float>(width_) / ppu_, static_cast<float>(height_) / ppu_}; }
    Vec4 Border() const { return border_; }  // x left, y bottom, z right, w top
    void SetBorder(float left, float bottom, float right, float top) { border_ = {left, bottom, right, top}; }

    // Raster pixels per natural pixel of the texture made so far (0 before the sprite is first drawn).
    float RasterScale() const;

    // Engine-internal: the texture state behind the sprite.
    detail::SpriteRaster& Raster() const { return *raster_; }

    Sprite(std::string path, bool vector, int width, int height);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

  private:
    std::string path_;
    bool vector_;
    int width_, height_;
    float ppu_ = 100.f;
    Vec2 pivot_{0.5f, 0.5f};
    Vec4 border_{};
    std::unique_ptr<detail::SpriteRaster> raster_;
};

}  // namespace engine
