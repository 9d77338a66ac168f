/*
 * Routes loading, saving and undoing of the player's records to the holder concerned. CargarDatos1
 * comes first: it finishes an interrupted change, loads the wallet and then publishes the holders
 * in static members. The static calls work on those members, and for progress and level records
 * they pick the holder at the current game's index. Before that load the save calls return false
 * and the getters nullptr. A flag per game index lets each game's records load only once after
 * that.
 */
#include "economy/DatosSO.h"

#include "core/TipoDeJuego.h"
#include "economy/ArchivoGuardado.h"
#include "economy/ArchivosAntiguos.h"
#include "economy/ArchivosJuegos.h"
#include "economy/DiarioGuardado.h"
#include "economy/TransaccionGuardado.h"
#include "engine/platform/Files.h"

namespace Juego1 {

// datos1Juegos borrows from the unique_ptr of the object that published it, which is why the
// destructor has to withdraw it.
Datos1Juegos* DatosSO::datos1Juegos = nullptr;
std::vector<Datos2Juegos*> DatosSO::datos2Juegos;
std::vector<Datos3Juegos*> DatosSO::datos3Juegos;
std::vector<bool> DatosSO::_cargasPrimeraVez;

namespace {

// With three holders, an index of 3 or -1 gives nullptr. So does every index while the list is
// still empty, and a null entry comes back as it is.
template <class T>
T* DelJuegoActual(const std::vector<T*>& holders) {
    const int g = TipoDeJuego::TipoDeJuegoIndex();
    return g >= 0 && static_cast<std::size_t>(g) < holders.size() ? holders[static_cast<std::size_t>(g)]
                                                                  : nullptr;
}

// Old files whose records all exist (or were moved aside as damaged) were converted by an earlier start
// that was cut short before it deleted them: they go now, and are never converted again.
void BorrarAntiguosConvertidos() {
    const std::string& carpeta = engine::DataFolder();
    if (carpeta.empty() || engine::DataFolderReadOnly()) return;
    auto hecho = [&carpeta](const std::string& nombre) {
        const std::string path = carpeta + "/" + nombre;
        return ArchivoGuardado::Guardado(path) || ArchivoGuardado::Apartado(path);
    };
    // kJuegoIndexAntiguo counts from 1 and the table from 0.
    const ArchivosJuego& antiguo = kArchivosJuegos[kJuegoIndexAntiguo - 1];
    TransaccionGuardado limpieza(TransaccionGuardado::AlFallar::Conservar);
    // The old all-in-one record feeds both the wallet and the first game's progress, so it may go
    // only when both are done; deleting it after one would lose the other half. The name constants
    // begin with the folder separator, which + 1 skips where a bare name is needed.
    if (hecho(kArchivoDatos1 + 1) && hecho(antiguo.nombreArchivoDatos2))
        for (const char* viejo : kArchivosDatosManager)
            if (engine::FileExists(carpeta + viejo)) TransaccionGuardado::Guardar({viejo + 1, std::nullopt});
    if (hecho(antiguo.nombreArchivoDatos3) && engine::FileExists(carpeta + kArchivoNiveles))
        TransaccionGuardado::Guardar({kArchivoNiveles + 1, std::nullopt});
}

}  // namespace

// Only stores the pointers; nothing is published until CargarDatos1.
DatosSO::DatosSO(std::vector<Juego1::Datos2Juegos*> datos2, std::vector<Juego1::Datos3Juegos*> datos3)
    : _datos2Juegos(std::move(datos2)), _datos3Juegos(std::move(datos3)) {}

DatosSO::~DatosSO() {
    // If another object has published its own holders since, the pointers differ and its holders
    // stay published.
    if (_datos1Juegos && datos1Juegos == _datos1Juegos.get()) {
        datos1Juegos = nullptr;
        datos2Juegos.clear();
        datos3Juegos.clear();
        _cargasPrimeraVez.clear();
    }
}

void DatosSO::CargarDatos() {
    CargarDatos1();
}

void DatosSO::CargarDatos1() {
    // A change cut short last time is finished before anything is read.
    TransaccionGuardado::Olvidar();
    DiarioGuardado::Recuperar();
    _cargasPrimeraVez.assign(_datos2Juegos.size(), false);
    // Inside the class the name Datos1Juegos means the static getter, so the type needs its
    // namespace in front. The same goes for the other two holders.
    _datos1Juegos = std::make_unique<Juego1::Datos1Juegos>();
    _datos1Juegos->CargarDatos();
    // Must follow the journal recovery, which can still write or delete the very files this check
    // looks for.
    BorrarAntiguosConvertidos();
    datos1Juegos = _datos1Juegos.get();
    datos2Juegos = _datos2Juegos;
    datos3Juegos = _datos3Juegos;
}

void DatosSO::CargarDatos2Datos3() {
    const int g = TipoDeJuego::TipoDeJuegoIndex();
    if (g < 0 || static_cast<std::size_t>(g) >= _cargasPrimeraVez.size() ||
        _cargasPrimeraVez[static_cast<std::size_t>(g)]) {
        return;
    }
    // Set before loading, so the load is tried once whatever its outcome.
    _cargasPrimeraVez[static_cast<std::size_t>(g)] = true;
    // Conversions of old files into both records are one change.
    TransaccionGuardado conversion(TransaccionGuardado::AlFallar::Conservar);
    if (Juego1::Datos2Juegos* d2 = Datos2Juegos()) d2->CargarDatos();
    if (Juego1::Datos3Juegos* d3 = Datos3Juegos()) d3->CargarDatos();
}

bool DatosSO::GuardarDatos1() {
    return datos1Juegos != nullptr && datos1Juegos->GuardarDatos();
}

bool DatosSO::GuardarDatos2() {
    Juego1::Datos2Juegos* d2 = Datos2Juegos();
    return d2 != nullptr && d2->GuardarDatos();
}

bool DatosSO::GuardarDatos3() {
    Juego1::Datos3Juegos* d3 = Datos3Juegos();
    return d3 != nullptr && d3->GuardaNivelesDatos();
}

bool DatosSO::GuardarDatos3(const std::vector<bool>& coleccionables) {
    Juego1::Datos3Juegos* d3 = Datos3Juegos();
    return d3 != nullptr && d3->GuardaNivelesDatos(coleccionables);
}

void DatosSO::Restaurar() {
    if (datos1Juegos) datos1Juegos->Restaurar();
    // Covers every game's holder, not just the current one's, and skips games without one.
    for (Juego1::Datos2Juegos* d : datos2Juegos)
        if (d) d->Restaurar();
    for (Juego1::Datos3Juegos* d : datos3Juegos)
        if (d) d->Restaurar();
}

Datos1Juegos* DatosSO::Datos1Juegos() {
    return datos1Juegos;
}
Datos2Juegos* DatosSO::Datos2Juegos() {
    return DelJuegoActual(datos2Juegos);
}
Datos3Juegos* DatosSO::Datos3Juegos() {
    return DelJuegoActual(datos3Juegos);
}

}  // namespace Juego1
