#pragma once
// Holder of one game's progress record and its file (a data asset, one per game).

#include <optional>
#include <string>

#include "economy/ArchivoGuardado.h"
#include "economy/Data2.h"

namespace Juego1 {

// Lengths of the mission arrays: MisionesSo's listaMisionesSo and misionesRequisitos.
struct TamanosMisiones {
    int misiones = 0;
    int requisitos = 0;
};

// What the progress record takes from the game's other assets: the sizes of its arrays. A part whose
// asset the game does not link is nullopt, and that part of the record is absent (neither loaded nor
// saved). Negative sizes count as 0.
struct TamanosProgreso {
    std::optional<int> personajes;  // PoolPersonajeSO::PersonajeLength()
    std::optional<int> paseGratis;  // length of PaseDeBatallaSo's listaPaseDeBatallaGratis
    std::optional<TamanosMisiones> misiones;
};

class Datos2Juegos {
  public:
    // Authored values: the file name inside the data folder, the game's index in the old records' scheme
    // (1 takes over the old all-in-one record), and the sizes of the linked assets.
    Datos2Juegos(std::string nombreArchivo, int juegoIndex, TamanosProgreso tamanos);

    // Builds the defaults and merges the stored record into them (prefix copy, so assets that grew or
    // shrank since keep working). With no file, the game with _juegoIndex 1 converts the old all-in-one
    // record (writes its progress file, then deletes the old file); otherwise nothing is written.
    void CargarDatos();
    // Writes the record whole (noted in the open save transaction, if any); false when the write
    // failed, nothing was loaded, or the file is kept read-only for this run.
    bool GuardarDatos();
    // Back to what the file holds (a save that failed undoes the change).
    void Restaurar() { _data2 = _guardado; }

    Juego1::Data2& Data2() { return _data2; }
    const Juego1::Data2& Data2() const { return _data2; }
    const std::string& NombreArchivo() const { return _nombreArchivo; }

  private:
    void ResetearValores();
    EstadoLectura CargarArchivo();
    EstadoLectura CargarArchivoAntiguos(const std::string& path);

    TamanosProgreso _tamanos;
    std::string _nombreArchivo;
    int _juegoIndex;
    Juego1::Data2 _data2;
    Juego1::Data2 _guardado;  // what the file holds
    std::string _pathBinary;
    bool _soloLectura = false;  // a damaged file that could not be moved aside
};

}  // namespace Juego1
