#pragma once
// The old all-in-one record ("Data1111.json" or "12122222.json"), read once to convert it into the
// wallet and the first game's progress, never written. Per-game arrays had one entry per game; only
// entry 0 is ever used. An array the old file stored as null reads as empty: both contribute nothing.

#include <vector>

#include "economy/NivelesPersonajes.h"
#include "economy/ProductosReclamados.h"
#include "economy/Quest.h"

namespace Juego1 {

struct DatosManager {
    int coins = 0;
    int diamantes = 0;
    std::vector<int> cantidadPoderes;
    std::vector<NivelesPersonajes> nivelesPersonajes;
    std::vector<int> nivelesHondas;
    std::vector<int> cantidadCartas;  // owned cards of each of five kinds, paid out in coins at conversion
    std::vector<int> nivel;
    std::vector<int> expActual;
    std::vector<ProductosReclamados> articulosReclamados;
    std::vector<Quest> misionesReclamadas;  // never carried over
};

}  // namespace Juego1
