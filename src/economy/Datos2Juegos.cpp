/*
 * Keeps one game's progress in memory and moves it to and from disk. A load builds a default
 * record sized by the linked assets, then copies stored values over it, so array lengths follow
 * _tamanos and not the file. CargarDatos also sets the path, and GuardarDatos returns false while
 * that path is empty. When the game's own file is absent, the game holding the old index goes on
 * to try the old all-in-one records.
 */
#include "economy/Datos2Juegos.h"

#include <algorithm>

#include "core/Variables.h"
#include "economy/ArchivosAntiguos.h"
#include "economy/FormatoBinario.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

// Length of the power array, the one array size here that no linked asset supplies.
constexpr int kPoderes = 5;

// Clamps before the cast, because a negative int would become a huge size_t: -3 gives 0 elements.
std::size_t Tamano(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

// The two lists are merged separately, so a length difference in one has no effect on the other.
void MezclarProductos(ProductosReclamados& destino, const ProductosReclamados& origen) {
    Variables::AsignarArray(destino.productosReclamadosGratis, origen.productosReclamadosGratis);
    Variables::AsignarArray(destino.productosReclamadosPago, origen.productosReclamadosPago);
}

}  // namespace

Datos2Juegos::Datos2Juegos(std::string nombreArchivo, int juegoIndex, TamanosProgreso tamanos)
    : _tamanos(tamanos), _nombreArchivo(std::move(nombreArchivo)), _juegoIndex(juegoIndex) {}

void Datos2Juegos::CargarDatos() {
    ResetearValores();
    const std::string& carpeta = engine::DataFolder();
    _pathBinary.clear();
    if (carpeta.empty()) return;  // no data folder: the record lives in memory only
    _pathBinary = carpeta + "/" + _nombreArchivo;
    // CargarArchivo is the left operand, so it runs for every game; the index only decides whether
    // an absent file leads on to the old records.
    if (CargarArchivo() != EstadoLectura::Ausente || _juegoIndex != kJuegoIndexAntiguo) return;
    for (const char* antiguo : kArchivosDatosManager) {
        const std::string path = carpeta + antiguo;
        // The first readable old record wins; a name that gives any other result passes the turn
        // to the next one.
        if (CargarArchivoAntiguos(path) == EstadoLectura::Leido) {
            // The old file goes only once every record made from it is safely on disk: this one, and the
            // wallet converted at start (a failed wallet write would otherwise lose its coins for good).
            if (GuardarDatos() && engine::FileExists(carpeta + kArchivoDatos1)) ArchivoGuardado::Borrar(path);
            return;
        }
    }
}

bool Datos2Juegos::GuardarDatos() {
    if (_pathBinary.empty()) return false;
    return ArchivoGuardado::Escribir(_pathBinary, FormatoBinario::EscribirData2(_data2));
}

void Datos2Juegos::ResetearValores() {
    _data2 = Juego1::Data2();
    _data2.CantidadPoderes().assign(kPoderes, 0);
    // Characters start at level 1, so a pool of three gives {1, 1, 1}. Without a linked pool the
    // optional stays empty, and both loaders then skip stored levels.
    if (_tamanos.personajes) _data2.NivelesPersonajes().emplace(Tamano(*_tamanos.personajes), 1);
    _data2.NivelHonda() = 1;
    _data2.Nivel() = 1;
    _data2.ExpActual() = 0;
    if (_tamanos.paseGratis) {
        // The length of the free list sizes both lists, and all flags start false.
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
    const auto lectura = ArchivoGuardado::Leer<Juego1::Data2>(_pathBinary, FormatoBinario::kMaxBytes,
                                                              "progress record", FormatoBinario::LeerData2);
    if (!lectura.registro) return lectura.estado;
    const Juego1::Data2& guardado = *lectura.registro;
    Variables::AsignarArray(_data2.CantidadPoderes(), guardado.CantidadPoderes());
    // An optional part is merged only when both sides have it. If the game no longer links the
    // asset, the stored values are dropped and the next save writes the part as absent; if the
    // asset is new, the defaults stay.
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
    // An empty outer array has no entry 0 to read, so each per-game value is guarded and otherwise
    // keeps its default, such as 1 for NivelHonda.
    if (_data2.NivelesPersonajes() && !antiguo.nivelesPersonajes.empty()) {
        Variables::AsignarArray(*_data2.NivelesPersonajes(), antiguo.nivelesPersonajes[0].nivelesPersonajes);
    }
    if (!antiguo.nivelesHondas.empty()) _data2.NivelHonda() = antiguo.nivelesHondas[0];
    if (!antiguo.nivel.empty()) _data2.Nivel() = antiguo.nivel[0];
    if (!antiguo.expActual.empty()) _data2.ExpActual() = antiguo.expActual[0];
    if (_data2.ProductosReclamados() && !antiguo.articulosReclamados.empty()) {
        MezclarProductos(*_data2.ProductosReclamados(), antiguo.articulosReclamados[0]);
    }
    // The missions of the old record are not copied, so they keep the values set by
    // ResetearValores.
    return lectura.estado;
}

}  // namespace Juego1
