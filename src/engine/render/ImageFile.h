#pragma once
// Reading a PNG back as plain pixels (screenshot checks in tests and tools). Rows run top-down as in
// the file; At() takes screen coordinates (bottom-left origin) to match the rest of the engine.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {

struct ImageRGBA {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major from the top row

    // The pixel at screen (x, y), y up from the bottom; transparent black outside.
    Color At(int x, int y) const;
};

// Fails when the file is missing or not a readable image (`out` is then left as it was).
Result<> ReadImageFile(const std::string& path, ImageRGBA& out);

}  // namespace engine
