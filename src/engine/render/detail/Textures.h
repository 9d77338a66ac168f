#pragma once
// Engine-internal texture services for the draw code: sprite rasters, the UI font, text textures and
// built-in shapes. Every texture belongs to the current renderer (RenderDevice::generation); one made
// for a replaced renderer is dropped, never used.

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/render/Sprite.h"

namespace engine::detail {

struct SpriteRaster {
    SDL_Texture* texture = nullptr;
    float scale = 0.f;  // raster pixels per natural pixel
    int generation = -1;
    unsigned drawnInFrame = 0;  // FrameSerial() when the texture was last handed to a draw
    bool failed = false;
};

// The sprite's texture with at least `pixelScale` raster pixels per natural pixel where it can
// (vector sprites), nullptr when it cannot be made or no display is open.
SDL_Texture* SpriteTexture(const Sprite& sprite, float pixelScale);
// Frees the rasters of every sprite not drawn in this frame (each is made again when next drawn).
void ReleaseUndrawnSprites();
// Frees every raster of a million pixels or more (full-screen backgrounds), made again when next drawn.
void ReleaseLargeSprites();

// DejaVu Sans Bold at this pixel size (em height), cached per size; nullptr if the font is missing.
TTF_Font* UiFont(int pixelSize);
// Closes the cached fonts (the display closing: nothing draws until one is open again).
void CloseFonts();
// Pixel sizes snap to a ladder (~12 % steps) so animated sizes reuse textures.
int SnapFontSize(float pixels);
// White glyphs of `text` in the UI font: broken before each word that would pass `wrapWidth` pixels
// (0: only at '\n'), lines aligned 0 left, 1 centre, 2 right; outline > 0: only the glyphs' outline,
// that many pixels wide. The caller frees it; nullptr when nothing is drawn.
SDL_Surface* TextSurface(const std::string& text, int pixelSize, int wrapWidth, int align, int outline);

// White text rasterised once per (text, size, wrap width, alignment); colour comes from vertex tint.
class TextTexture {
  public:
    TextTexture() = default;
    TextTexture(const TextTexture&) = delete;
    TextTexture& operator=(const TextTexture&) = delete;
    ~TextTexture();
    // wrapWidth 0: one line per '\n'. align: 0 left, 1 centre, 2 right (for wrapped lines). outline > 0:
    // only the glyphs' outline, that many pixels wide (the picture grows by 2 x outline each way).
    SDL_Texture* Get(const std::string& text, int pixelSize, int wrapWidth, int align, int outline = 0);
    int Width() const { return w_; }
    int Height() const { return h_; }

  private:
    void Drop();
    std::string text_;
    int size_ = 0, wrap_ = 0, align_ = 0, outline_ = 0, generation_ = -1;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
};

// Textures replaced while a frame is being drawn may still be referenced by its pending batches:
// they are handed here and destroyed after the frame is flushed.
void RetireTexture(SDL_Texture* texture);
void DestroyRetiredTextures();
// Counts the frames flushed so far: a texture handed to a draw in this frame may be in its batches.
unsigned FrameSerial();
// Destroys a texture that no batch of this frame holds, and has its memory back before the next draw.
void DestroyTextureNow(SDL_Texture* texture);

// A soft round dot (default particle picture).
SDL_Texture* DotTexture();

}  // namespace engine::detail
