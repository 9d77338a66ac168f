/*
 * Looks up a collectible's taken mark by level, then by index, checking each bound before it is
 * used.
 */
#include "world/PoolObjectosExtrasSO.h"

namespace Juego1 {

bool ColeccionableTomado(int nivel, int indice) {
    const Datos3Juegos* datos = DatosSO::Datos3Juegos();
    if (!datos || !datos->Data3().listaColeccionables || nivel < 0 || indice < 0) return false;
    const auto& lista = *datos->Data3().listaColeccionables;
    if (nivel >= static_cast<int>(lista.size())) return false;
    const auto& marcas = lista[static_cast<std::size_t>(nivel)].coleccionables;
    // With 3 marks, index 3 fails the size test and counts as not taken.
    return indice < static_cast<int>(marcas.size()) && marcas[static_cast<std::size_t>(indice)];
}

}  // namespace Juego1
