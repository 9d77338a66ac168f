/*
 * Keeps one game's level record in arrays sized by the level catalogue, with stored or converted
 * values merged over the defaults. After loading, the GuardaNivelesDatos overloads take the
 * current level from the catalogue, unlock the one after it, add any collectibles and pass the
 * whole record to Escribir. Escribir refuses until CargarDatos has set _pathNuevo, and also while
 * a damaged file is still in place. _guardado holds the state last loaded or confirmed by the save
 * callback.
 */
#include "economy/Datos3Juegos.h"

#include <algorithm>

#include "core/Variables.h"
#include "economy/ArchivosAntiguos.h"
#include "economy/FormatoJson.h"
#include "economy/TransaccionGuardado.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

// Merges stored per-level collectible flags into the current list, for the levels both have.
void MezclarColeccionables(std::vector<Coleccionables>& destino, const std::vector<Coleccionables>& origen) {
    // With 10 current levels and 8 stored ones, levels 0 to 7 are merged and the last two keep
    // their defaults; inside each level the flags again follow the common prefix.
    const std::size_t n = std::min(destino.size(), origen.size());
    for (std::size_t i = 0; i < n; ++i)
        Variables::AsignarArray(destino[i].coleccionables, origen[i].coleccionables);
}

}  // namespace

Datos3Juegos::Datos3Juegos(std::string nombreArchivo, int juegoIndex, CatalogoNiveles catalogo,
                           bool guardarScore, bool guardarColeccionables)
    : _nombreArchivo(std::move(nombreArchivo)),
      _juegoIndex(juegoIndex),
      _catalogo(std::move(catalogo)),
      _guardarScore(guardarScore),
      _guardarColeccionables(guardarColeccionables) {}

void Datos3Juegos::CargarDatos() {
    ResetearValores();
    _soloLectura = false;
    const std::string& carpeta = engine::DataFolder();
    _pathNuevo.clear();
    // Taken here too, so the copy matches the fresh defaults when the method returns early for
    // lack of a data folder.
    _guardado = _data3;
    if (carpeta.empty()) return;  // no data folder: the record lives in memory only
    _pathNuevo = carpeta + "/" + _nombreArchivo;
    const EstadoLectura actual = CargarArchivo();
    _guardado = _data3;
    if (actual != EstadoLectura::Ausente || _juegoIndex != kJuegoIndexAntiguo ||
        ArchivoGuardado::Apartado(_pathNuevo))
        return;
    const EstadoLectura estado = CargarArchivoAntiguos(carpeta + kArchivoNiveles);
    // With no old file either, nothing is written and the defaults stay in memory only.
    if (estado == EstadoLectura::Ausente) return;
    _guardado = _data3;
    // Converted whether or not the old file held anything usable: the new file now stands for it. An
    // unreadable old file has already been moved aside; a readable one goes with the new file.
    TransaccionGuardado conversion(TransaccionGuardado::AlFallar::Conservar);
    Escribir();
    // The nullopt in place of bytes asks for removal, and + 1 skips the leading slash, since the
    // transaction takes bare file names.
    if (estado == EstadoLectura::Leido) TransaccionGuardado::Guardar({kArchivoNiveles + 1, std::nullopt});
}

// Without a current level, NivelActual gives -1 and nothing is unlocked, but the record is still
// written.
bool Datos3Juegos::GuardaNivelesDatos() {
    Desbloquear(NivelActual());
    return Escribir();
}

bool Datos3Juegos::GuardaNivelesDatos(const std::vector<bool>& coleccionables) {
    // Asked once, so that the unlock and the collectible flags apply to the same level.
    const int n = NivelActual();
    Desbloquear(n);
    // A level outside the list, including -1, skips only the flags; the record is still written
    // below.
    if (_guardarColeccionables && _data3.listaColeccionables && n >= 0 &&
        static_cast<std::size_t>(n) < _data3.listaColeccionables->size()) {
        std::vector<bool>& guardados =
            (*_data3.listaColeccionables)[static_cast<std::size_t>(n)].coleccionables;
        const std::size_t k = std::min(guardados.size(), coleccionables.size());
        for (std::size_t j = 0; j < k; ++j) {
            // Flags are set and never cleared, so replaying a level cannot lose a pickup: stored
            // 1,0,1 with a new 0,1,0 gives 1,1,1.
            if (coleccionables[j]) guardados[j] = true;
        }
    }
    return Escribir();
}

// The per-level list gives every size: counts of 3, 0 and 2 make three locked levels, three scores
// of 0 and flag lists of length 3, 0 and 2. A negative count gives an empty list.
void Datos3Juegos::ResetearValores() {
    const std::vector<int>& porNivel = _catalogo.coleccionablesPorNivel;
    _data3 = Juego1::Data3();
    _data3.nivelesDesbloqueado.assign(porNivel.size(), false);
    if (_guardarScore) _data3.score.emplace(porNivel.size(), 0);
    if (_guardarColeccionables) {
        auto& lista = _data3.listaColeccionables.emplace();
        lista.reserve(porNivel.size());
        for (int k : porNivel)
            lista.push_back(Coleccionables{std::vector<bool>(static_cast<std::size_t>(std::max(k, 0)))});
    }
}

EstadoLectura Datos3Juegos::CargarArchivo() {
    const auto lectura = ArchivoGuardado::Leer<Juego1::Data3>(
        _pathNuevo, FormatoJson::kMaxBytes, "level record", [](std::string_view b) {
            // A negative best score no win can make: the file is damaged.
            auto d = FormatoJson::LeerData3(b);
            // A record without scores passes, because that part is optional; a single negative
            // score rejects the whole record.
            const bool enRango = d && (!d->score || std::all_of(d->score->begin(), d->score->end(),
                                                                [](int s) { return s >= 0; }));
            return enRango ? d : std::nullopt;
        });
    _soloLectura = lectura.soloLectura;
    if (!lectura.registro) return lectura.estado;
    const Juego1::Data3& guardado = *lectura.registro;
    Variables::AsignarArray(_data3.nivelesDesbloqueado, guardado.nivelesDesbloqueado);
    // Merged only when the game keeps scores and the file has them; otherwise the stored scores
    // are ignored or the zeros stay.
    if (_data3.score && guardado.score) Variables::AsignarArray(*_data3.score, *guardado.score);
    if (_data3.listaColeccionables && guardado.listaColeccionables) {
        MezclarColeccionables(*_data3.listaColeccionables, *guardado.listaColeccionables);
    }
    return lectura.estado;
}

EstadoLectura Datos3Juegos::CargarArchivoAntiguos(const std::string& path) {
    const auto lectura = ArchivoGuardado::Leer<Niveles>(path, FormatoJson::kMaxBytes, "old level record",
                                                        FormatoJson::LeerNiveles);
    if (!lectura.registro) return lectura.estado;
    const Niveles& antiguo = *lectura.registro;
    if (!antiguo.nivelesJuegos.empty()) {
        // Entry 0 belongs to the first game, the only one for which CargarDatos gets this far.
        const NivelesJuegos& primero = antiguo.nivelesJuegos[0];
        Variables::AsignarArray(_data3.nivelesDesbloqueado, primero.nivelesDesbloqueado);
        if (_data3.score) Variables::AsignarArray(*_data3.score, primero.score);
    }
    if (_data3.listaColeccionables && !antiguo.coleccionables.empty()) {
        MezclarColeccionables(*_data3.listaColeccionables, antiguo.coleccionables[0].listaColeccionables);
    }
    return lectura.estado;
}

int Datos3Juegos::NivelActual() const {
    // An unset callback gives -1, which the range checks in Desbloquear and GuardaNivelesDatos
    // turn into no change.
    return _catalogo.nivelActual ? _catalogo.nivelActual() : -1;
}

// Sets the flag of the following level: with 10 levels, winning level 8 sets flag 9, while level 9
// fails the test because 10 is not below 10. Flag 0 is never touched.
void Datos3Juegos::Desbloquear(int nivel) {
    // Winning the last level unlocks nothing; an out-of-range level (never expected) neither.
    if (nivel >= 0 && static_cast<std::size_t>(nivel) + 1 < _data3.nivelesDesbloqueado.size()) {
        _data3.nivelesDesbloqueado[static_cast<std::size_t>(nivel) + 1] = true;
    }
}

bool Datos3Juegos::Escribir() {
    if (_pathNuevo.empty() || _soloLectura) return false;
    // The record is copied into the callback, so _guardado becomes what was encoded here, not what
    // _data3 may hold later.
    return TransaccionGuardado::Guardar({_nombreArchivo, FormatoJson::EscribirData3(_data3)},
                                        [this, d = _data3] { _guardado = d; });
}

}  // namespace Juego1
