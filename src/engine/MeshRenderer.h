#pragma once
// TEMPORARY stand-in until the renderer lands: only the mesh data.
#include <vector>
#include "engine/Math.h"
namespace engine {
struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<int> indices;
};
}  // namespace engine
