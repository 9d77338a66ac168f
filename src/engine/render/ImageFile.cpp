/*
 * Loads an image file into packed 32-bit pixels through SDL_image and reads single pixels back as
 * colours. Loading converts to the one layout that At() unpacks, so the source format doesn't
 * matter afterwards.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include "engine/render/detail/RenderDevice.h"

namespace engine {

Color ImageRGBA::At(int x, int y) const {
    // Flips y: in an image 100 high, y = 0 reads row 99. A y past the top gives a negative row,
    // caught below.
    const int row = height - 1 - y;
    if (x < 0 || row < 0 || x >= width || row >= height) return {0, 0, 0, 0};
    const std::uint32_t p =
        pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    auto ch = [p](int shift) { return static_cast<float>((p >> shift) & 0xFFu) / 255.f; };
    // 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1.
    return {ch(16), ch(8), ch(0), ch(24)};
}

Result<> ReadImageFile(const std::string& path, ImageRGBA& out) {
    detail::EnsureMediaLibraries();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {path + ": not a readable image"};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return {path + ": cannot be converted to 32-bit pixels"};
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Pitch is in bytes and may include padding, so rows are copied one by one.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 y * s->pitch);
        std::copy(row, row + s->w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
    }
    SDL_FreeSurface(s);
    return {};
}

}  // namespace engine
