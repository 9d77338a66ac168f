#pragma once
// Authored values of each game's two record holders (Datos2Juegos, Datos3Juegos), by game index
// (Juego1, Juego2). Whoever builds the holders (the scene author, --print-records) takes them from here.

namespace Juego1 {

struct ArchivosJuego {
    const char* nombreArchivoDatos2;  // progress record file
    const char* nombreArchivoDatos3;  // level record file
    int juegoIndex;
};

inline constexpr ArchivosJuego kArchivosJuegos[2] = {
    {"Datos2.json", "Datos3.json", 1},
    {"Datos2Juego2.json", "Datos3Juego2.json", 2},
};

}  // namespace Juego1
