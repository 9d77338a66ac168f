#pragma once
// One visible terrain spline of a level. The point arrays are parallel: one entry per control point.

#include <vector>

#include "engine/core/Math.h"
#include "world/PerfilTerreno.h"

namespace Juego1 {

// How a control point's tangents behave, as the spline renderer understands them.
enum class ShapeTangentMode : int {
    Linear = 0,
    Continuous = 1,
    Broken = 2,
};

inline constexpr int kShapeTangentModes = 3;

struct PosicionesTerrainShapes {
    const PerfilTerreno* terrainShapeRender = nullptr;  // never null once loaded; owned by the registry
    int sortingOrder = 0;                               // drawing order of the spline's renderer
    std::vector<ShapeTangentMode> shapeTangentMode;
    std::vector<engine::Vec3> posiciones;
    std::vector<engine::Vec3> leftTangent;
    std::vector<engine::Vec3> rightTangent;
    std::vector<int> indexSprite;  // edge sprite variant of the profile used from this point on
};

}  // namespace Juego1
