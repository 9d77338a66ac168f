#pragma once
// Holder of the wallet record and its file, created by DatosSO when the app starts.

#include <string>

#include "economy/ArchivoGuardado.h"
#include "economy/Data1.h"

namespace Juego1 {

class Datos1Juegos {
  public:
    // Loads the wallet from the data folder: "Datos1.json", or, when it is missing, converts the old
    // all-in-one record (written to "Datos1.json" at once; the old file stays for the progress
    // conversion). With no file at all the wallet is 0 and 0 and nothing is written.
    void CargarDatos();
    // Writes the wallet whole (noted in the open save transaction, if any); false when the write failed,
    // nothing was loaded, or the file is kept read-only for this run.
    bool GuardarDatos();
    // Back to what the file holds (a save that failed undoes the change).
    void Restaurar() { _data1 = _guardado; }

    Juego1::Data1& Data1() { return _data1; }
    const Juego1::Data1& Data1() const { return _data1; }

  private:
    void ResetearValores();
    EstadoLectura CargarArchivo();
    EstadoLectura CargarArchivoAntiguos(const std::string& path);

    Juego1::Data1 _data1;
    Juego1::Data1 _guardado;  // what the file holds
    std::string _pathBinary;
    bool _soloLectura = false;  // a damaged file that could not be moved aside
};

}  // namespace Juego1
