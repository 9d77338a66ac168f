#pragma once
// The map menu's state of one game (a data asset of the run). Only the chosen map is here so far: the
// environment shows that map's scenery behind the level page. The map buttons, pages and star and
// collectible tallies belong here too.

#include "engine/core/Asset.h"

namespace Juego1 {

class MenuUIMapasSO : public engine::Asset {
  public:
    int _indexMapaBoton = 0;  // 0-based map index of the last map chosen

    int IndexMapaBoton() const { return _indexMapaBoton; }
};

}  // namespace Juego1
