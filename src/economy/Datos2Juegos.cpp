/*
 * Loads and saves one game's progress by laying stored values over defaults sized from the linked
 * assets. CargarDatos resets the record, reads its file and, if that is absent and the game index
 * allows it, converts an old record. It must run before GuardarDatos, which refuses while
 * _pathBinary is empty or _soloLectura is set. _guardado follows the loaded state and is replaced
 * by the save callback, so that an undone change has something to return to.
 */
#include "economy/Datos2Juegos.h"

#include <algorithm>
#include <cstdio>

#include "core/Variables.h"
#include "economy/ArchivosAntiguos.h"
#include "economy/FormatoBinario.h"
#include "economy/TransaccionGuardado.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

constexpr int kPoderes = 5;

// Without the clamp a length of -1 would convert to a huge unsigned size; here it gives an empty
// array.
std::size_t Tamano(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

constexpr int kNivelMaximoMejora = 4;
constexpr int kProgresoMaximo = 250;

// An empty list passes, since all_of is true over no elements, so a record that stores no entries
// is not taken for a damaged one.
bool AlMenos(const std::vector<int>& v, int minimo) {
    return std::all_of(v.begin(), v.end(), [minimo](int x) { return x >= minimo; });
}

// Counts below zero and levels below 1, which nothing in the game can make: the file is damaged.
bool EnRango(const Juego1::Data2& d) {
    // One value that is too low rejects the whole record, and Leer then moves the file aside.
    // Values that are too high are let through, because Acotar can cut them without losing the
    // rest.
    if (!AlMenos(d.CantidadPoderes(), 0) || d.NivelHonda() < 1 || d.Nivel() < 1 || d.ExpActual() < 0)
        return false;
    // The optional parts are checked only when the file has them; a missing part is valid.
    if (d.NivelesPersonajes() && !AlMenos(*d.NivelesPersonajes(), 1)) return false;
    return !d.Misiones() || AlMenos(d.Misiones()->progresoQuest, 0);
}

// Levels and progress above what the game gives stop at its top, with one warning line.
void Acotar(Juego1::Data2& d, const std::string& path) {
    bool acotado = false;
    // Cuts v in place and remembers that it did, so an upgrade level of 9 becomes 4 and several
    // cut values still share one warning.
    auto tope = [&acotado](int& v, int maximo) {
        if (v <= maximo) return;
        v = maximo;
        acotado = true;
    };
    tope(d.NivelHonda(), kNivelMaximoMejora);
    if (d.NivelesPersonajes())
        for (int& n : *d.NivelesPersonajes()) tope(n, kNivelMaximoMejora);
    if (d.Misiones())
        for (int& p : d.Misiones()->progresoQuest) tope(p, kProgresoMaximo);
    if (acotado)
        std::fprintf(stderr,
                     "warning: save file %s holds levels above %d or mission progress above %d; "
                     "they are read as the top\n",
                     path.c_str(), kNivelMaximoMejora, kProgresoMaximo);
}

// The free and paid lists are merged separately, each by its own common prefix: with 30 current
// entries and 20 stored ones, the first 20 are taken and the last 10 keep their defaults.
void MezclarProductos(ProductosReclamados& destino, const ProductosReclamados& origen) {
    Variables::AsignarArray(destino.productosReclamadosGratis, origen.productosReclamadosGratis);
    Variables::AsignarArray(destino.productosReclamadosPago, origen.productosReclamadosPago);
}

}  // namespace

Datos2Juegos::Datos2Juegos(std::string nombreArchivo, int juegoIndex, TamanosProgreso tamanos)
    : _tamanos(tamanos), _nombreArchivo(std::move(nombreArchivo)), _juegoIndex(juegoIndex) {}

void Datos2Juegos::CargarDatos() {
    ResetearValores();
    _soloLectura = false;
    const std::string& carpeta = engine::DataFolder();
    _pathBinary.clear();
    // Set before the early return as well, so that Restaurar goes back to the defaults when there
    // is no data folder.
    _guardado = _data2;
    if (carpeta.empty()) return;  // no data folder: the record lives in memory only
    _pathBinary = carpeta + "/" + _nombreArchivo;
    const EstadoLectura estado = CargarArchivo();
    _guardado = _data2;
    // Conversion needs a record that never existed. A file found damaged just now gives Corrupto
    // and also stops here, so old progress does not take its place.
    if (estado != EstadoLectura::Ausente || _juegoIndex != kJuegoIndexAntiguo ||
        ArchivoGuardado::Apartado(_pathBinary))
        return;
    for (const char* antiguo : kArchivosDatosManager) {
        // A missing or damaged old file passes the turn to the next name; the first one that can
        // be read ends the loop.
        if (CargarArchivoAntiguos(carpeta + antiguo) != EstadoLectura::Leido) continue;
        _guardado = _data2;
        // Opened before the first save below, so that the new record and the removal of the old
        // files are noted in the same transaction.
        TransaccionGuardado conversion(TransaccionGuardado::AlFallar::Conservar);
        GuardarDatos();
        // The old files go with this record, once the wallet made from them is on disk too (a failed
        // wallet write would otherwise lose its coins for good). Both names go: the one not read is older.
        const std::string wallet = carpeta + kArchivoDatos1;
        // Guardado also accepts a wallet that is still in the journal, and Apartado one that
        // existed but was damaged. If neither holds, the old files stay, so that Datos1Juegos can
        // still convert the wallet from them at a later start.
        if (ArchivoGuardado::Guardado(wallet) || ArchivoGuardado::Apartado(wallet))
            for (const char* viejo : kArchivosDatosManager)
                if (engine::FileExists(carpeta + viejo))
                    TransaccionGuardado::Guardar({viejo + 1, std::nullopt});
        return;
    }
}

bool Datos2Juegos::GuardarDatos() {
    if (_pathBinary.empty() || _soloLectura) return false;
    // The callback carries its own copy of the record, so _guardado receives the values that were
    // encoded here even if _data2 changes before it runs.
    return TransaccionGuardado::Guardar({_nombreArchivo, FormatoBinario::EscribirData2(_data2)},
                                        [this, d = _data2] { _guardado = d; });
}

// Fixes the length of each array for everything that follows, since AsignarArray never resizes. A
// part left as nullopt here is skipped by both loaders, whatever the file holds.
void Datos2Juegos::ResetearValores() {
    _data2 = Juego1::Data2();
    _data2.CantidadPoderes().assign(kPoderes, 0);
    // Levels start at 1, the lowest value EnRango accepts when the record is read back.
    if (_tamanos.personajes) _data2.NivelesPersonajes().emplace(Tamano(*_tamanos.personajes), 1);
    _data2.NivelHonda() = 1;
    _data2.Nivel() = 1;
    _data2.ExpActual() = 0;
    if (_tamanos.paseGratis) {
        const std::size_t n = Tamano(*_tamanos.paseGratis);
        _data2.ProductosReclamados() =
            Juego1::ProductosReclamados{std::vector<bool>(n), std::vector<bool>(n)};
    }
    if (_tamanos.misiones) {
        _data2.Misiones() = Quest{std::vector<bool>(Tamano(_tamanos.misiones->misiones)),
                                  std::vector<int>(Tamano(_tamanos.misiones->requisitos))};
    }
}

EstadoLectura Datos2Juegos::CargarArchivo() {
    auto lectura = ArchivoGuardado::Leer<Juego1::Data2>(_pathBinary, FormatoBinario::kMaxBytes,
                                                        "progress record", [](std::string_view b) {
                                                            auto d = FormatoBinario::LeerData2(b);
                                                            // Returning nullopt for an out-of-range record makes
                                                            // Leer treat it like one that cannot be parsed.
                                                            return d && EnRango(*d) ? d : std::nullopt;
                                                        });
    _soloLectura = lectura.soloLectura;
    if (!lectura.registro) return lectura.estado;
    // Cut before the merge, so that _data2 and the _guardado copy taken from it both start within
    // the limits.
    Acotar(*lectura.registro, _pathBinary);
    const Juego1::Data2& guardado = *lectura.registro;
    Variables::AsignarArray(_data2.CantidadPoderes(), guardado.CantidadPoderes());
    // Both sides must have the part: a stored one is ignored when the game has no such asset, and
    // the defaults stay when the file lacks it.
    if (_data2.NivelesPersonajes() && guardado.NivelesPersonajes()) {
        Variables::AsignarArray(*_data2.NivelesPersonajes(), *guardado.NivelesPersonajes());
    }
    _data2.NivelHonda() = guardado.NivelHonda();
    _data2.Nivel() = guardado.Nivel();
    _data2.ExpActual() = guardado.ExpActual();
    if (_data2.ProductosReclamados() && guardado.ProductosReclamados()) {
        MezclarProductos(*_data2.ProductosReclamados(), *guardado.ProductosReclamados());
    }
    if (_data2.Misiones() && guardado.Misiones()) {
        Variables::AsignarArray(_data2.Misiones()->misionesReclamadas,
                                guardado.Misiones()->misionesReclamadas);
        Variables::AsignarArray(_data2.Misiones()->progresoQuest, guardado.Misiones()->progresoQuest);
    }
    return lectura.estado;
}

EstadoLectura Datos2Juegos::CargarArchivoAntiguos(const std::string& path) {
    const auto lectura = ArchivoGuardado::Leer<DatosManager>(path, FormatoBinario::kMaxBytes, "old record",
                                                             FormatoBinario::LeerDatosManager);
    if (!lectura.registro) return lectura.estado;
    const DatosManager& antiguo = *lectura.registro;
    // Of every per-game array only the first game's entry (index 0) belongs to this game.
    Variables::AsignarArray(_data2.CantidadPoderes(), antiguo.cantidadPoderes);
    if (_data2.NivelesPersonajes() && !antiguo.nivelesPersonajes.empty()) {
        Variables::AsignarArray(*_data2.NivelesPersonajes(), antiguo.nivelesPersonajes[0].nivelesPersonajes);
    }
    // Each array is tested before its entry 0 is read; an empty one leaves the default, 1 for the
    // levels and 0 for the experience.
    if (!antiguo.nivelesHondas.empty()) _data2.NivelHonda() = antiguo.nivelesHondas[0];
    if (!antiguo.nivel.empty()) _data2.Nivel() = antiguo.nivel[0];
    if (!antiguo.expActual.empty()) _data2.ExpActual() = antiguo.expActual[0];
    if (_data2.ProductosReclamados() && !antiguo.articulosReclamados.empty()) {
        MezclarProductos(*_data2.ProductosReclamados(), antiguo.articulosReclamados[0]);
    }
    return lectura.estado;
}

}  // namespace Juego1
