#pragma once
// Spline shape profile: the look of a terrain spline (fill and edge strips). Profiles are owned by the
// content registry for the whole run; splines and map catalogues point at them.

#include <string>
#include <vector>

namespace Juego1 {

struct PerfilTerreno {
    std::string nombre;   // name by which level files and map catalogues refer to the profile
    std::string relleno;  // fill sprite, tiled inside the closed spline
    std::vector<std::string>
        bordes;  // edge sprite variants drawn along the outline; a point's indexSprite picks one
    float alturaBorde = 0.5f;  // thickness of the edge strip in world units
};

}  // namespace Juego1
