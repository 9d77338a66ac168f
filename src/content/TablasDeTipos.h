#pragma once
// The shared type tables that level records index by type number. For now an entry is known by its
// name; the behaviour of each type (sprites, colliders, sounds) is read by the types' own loaders.

#include <string>
#include <vector>

namespace content {

struct TablaDeTipos {
    std::vector<std::string> nombres;  // entry i: name of type number i; unique within the table
    int Cantidad() const { return static_cast<int>(nombres.size()); }
};

struct TablasDeTipos {
    TablaDeTipos bloquesSo;
    TablaDeTipos tiposDeEnemigosSo;
    TablaDeTipos globosSo;
    TablaDeTipos objectosExtrasSo;
    TablaDeTipos tiposDeGrassInteractive;
};

}  // namespace content
