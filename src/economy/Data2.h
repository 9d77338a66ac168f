#pragma once
// The progress of one game (its own file): owned powers, upgrade levels, battle-pass level and
// experience, claimed pass rewards, missions. The optional parts exist only when the game links the
// asset that sizes them (character pool, battle pass, missions).

#include <optional>
#include <vector>

#include "economy/ProductosReclamados.h"
#include "economy/Quest.h"

namespace Juego1 {

class Data2 {
  public:
    // Number owned of each power, by power index.
    std::vector<int>& CantidadPoderes() { return _cantidadPoderes; }
    const std::vector<int>& CantidadPoderes() const { return _cantidadPoderes; }
    // Upgrade level (1 to 4) of each character type.
    std::optional<std::vector<int>>& NivelesPersonajes() { return _nivelesPersonajes; }
    const std::optional<std::vector<int>>& NivelesPersonajes() const { return _nivelesPersonajes; }
    int& NivelHonda() { return _nivelHonda; }
    int NivelHonda() const { return _nivelHonda; }
    // Battle-pass level and the experience gathered towards the next one.
    int& Nivel() { return _nivel; }
    int Nivel() const { return _nivel; }
    int& ExpActual() { return _expActual; }
    int ExpActual() const { return _expActual; }
    std::optional<Juego1::ProductosReclamados>& ProductosReclamados() { return _articulosReclamados; }
    const std::optional<Juego1::ProductosReclamados>& ProductosReclamados() const {
        return _articulosReclamados;
    }
    std::optional<Quest>& Misiones() { return _misionesReclamadas; }
    const std::optional<Quest>& Misiones() const { return _misionesReclamadas; }

  private:
    std::vector<int> _cantidadPoderes;
    std::optional<std::vector<int>> _nivelesPersonajes;
    int _nivelHonda = 1;
    int _nivel = 1;
    int _expActual = 0;
    std::optional<Juego1::ProductosReclamados> _articulosReclamados;
    std::optional<Quest> _misionesReclamadas;
};

}  // namespace Juego1
