#pragma once
// Holder of one game's level record and its JSON file (a data asset, one per game).

#include <functional>
#include <string>
#include <vector>

#include "core/EstadoPartida.h"
#include "economy/ArchivoGuardado.h"
#include "economy/Data3.h"

namespace Juego1 {

struct LevelManagerSO;

// What the level record takes from the game's level catalogue (its LevelManagerSO), kept as plain
// values so the record does not depend on the catalogue's classes. The catalogue must outlive the
// holder.
struct CatalogoNiveles {
    // The game's level catalogue, handed out unchanged by Datos3Juegos::LevelManagerSO().
    Juego1::LevelManagerSO* levelManagerSO = nullptr;
    // One entry per level of the catalogue (so its size is the number of levels): the length of that
    // level's posicionesObjectosExtras, 0 when it has none. Negative entries count as 0.
    std::vector<int> coleccionablesPorNivel;
    // The level being played (EstadoPartida::Actual().nivel), read when a win is stored. When empty, a win
    // unlocks nothing and stores no collectible.
    std::function<int()> nivelActual;
};

class Datos3Juegos {
  public:
    // Authored values: the file name inside the data folder, the game's index in the old records' scheme
    // (1 takes over the old level record), the catalogue, and whether scores and collectibles are kept.
    Datos3Juegos(std::string nombreArchivo, int juegoIndex, CatalogoNiveles catalogo,
                 bool guardarScore = true, bool guardarColeccionables = true);

    // Builds the defaults from the catalogue and merges the stored record into them (prefix copy: levels
    // added since stay locked, unscored and without collectibles; levels removed are dropped). With no
    // file, the game with _juegoIndex 1 converts "Dataa.json" if it exists (writes the record, then
    // deletes the old file); otherwise nothing is written until the first win.
    void CargarDatos();
    // After a win of the current level n: unlocks level n + 1 (unless n is the last) and writes the record.
    bool GuardaNivelesDatos();
    // The same, also marking collectible j of level n as picked up where coleccionables[j] is true.
    // A flag once stored is never cleared.
    bool GuardaNivelesDatos(const std::vector<bool>& coleccionables);

    // Back to what the file holds (a save that failed undoes the change).
    void Restaurar() { _data3 = _guardado; }

    Juego1::Data3& Data3() { return _data3; }
    const Juego1::Data3& Data3() const { return _data3; }
    const std::string& NombreArchivo() const { return _nombreArchivo; }
    int JuegoIndex() const { return _juegoIndex; }
    Juego1::LevelManagerSO* LevelManagerSO() const { return _catalogo.levelManagerSO; }

  private:
    void ResetearValores();
    EstadoLectura CargarArchivo();
    EstadoLectura CargarArchivoAntiguos(const std::string& path);
    int NivelActual() const;
    void Desbloquear(int nivel);
    bool Escribir();

    std::string _nombreArchivo;
    int _juegoIndex;
    CatalogoNiveles _catalogo;
    bool _guardarScore;
    bool _guardarColeccionables;
    Juego1::Data3 _data3;
    Juego1::Data3 _guardado;  // what the file holds
    std::string _pathNuevo;
    bool _soloLectura = false;  // a damaged file that could not be moved aside
};

}  // namespace Juego1
