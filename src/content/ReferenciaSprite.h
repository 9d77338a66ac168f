#pragma once
// A sprite path met in the content, with where it was met, so that a missing file can be reported there.

#include <string>

namespace content {

struct ReferenciaSprite {
    std::string file;   // content file that names the sprite
    std::string where;  // JSON pointer of the field
    std::string ruta;   // path relative to assets/
};

}  // namespace content
