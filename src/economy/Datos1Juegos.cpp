/*
 * Loads the coin and diamond wallet into memory and writes it back whole, turning to an old record
 * only when the current file is absent. CargarDatos resets the wallet first and then sets the path
 * that GuardarDatos depends on, so saving returns false until a load has found a data folder. Both
 * file readers change the wallet only after a complete record was decoded.
 */
#include "economy/Datos1Juegos.h"

#include <algorithm>
#include <cstdint>

#include "economy/ArchivosAntiguos.h"
#include "economy/FormatoBinario.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

// Coins paid per owned card of each of the old record's five card kinds.
constexpr std::int64_t kMonedasPorCarta[5] = {0, 5, 7, 15, 10};

}  // namespace

void Datos1Juegos::CargarDatos() {
    ResetearValores();
    const std::string& carpeta = engine::DataFolder();
    _pathBinary.clear();
    if (carpeta.empty()) return;  // no data folder: the wallet lives in memory only
    _pathBinary = carpeta + kArchivoDatos1;
    // Any result but Ausente ends the load, so an old record cannot overwrite a wallet that was
    // just read.
    if (CargarArchivo() != EstadoLectura::Ausente) return;
    for (const char* antiguo : kArchivosDatosManager) {
        if (CargarArchivoAntiguos(carpeta + antiguo) == EstadoLectura::Leido) {
            GuardarDatos();
            return;
        }
    }
}

bool Datos1Juegos::GuardarDatos() {
    if (_pathBinary.empty()) return false;
    return ArchivoGuardado::Escribir(_pathBinary, FormatoBinario::EscribirData1(_data1));
}

void Datos1Juegos::ResetearValores() {
    _data1 = Juego1::Data1();
}

EstadoLectura Datos1Juegos::CargarArchivo() {
    const auto lectura = ArchivoGuardado::Leer<Juego1::Data1>(_pathBinary, FormatoBinario::kMaxBytes,
                                                              "wallet record", FormatoBinario::LeerData1);
    if (lectura.registro) {
        _data1.Coins() = lectura.registro->Coins();
        _data1.Diamantes() = lectura.registro->Diamantes();
    }
    return lectura.estado;
}

EstadoLectura Datos1Juegos::CargarArchivoAntiguos(const std::string& path) {
    const auto lectura = ArchivoGuardado::Leer<DatosManager>(path, FormatoBinario::kMaxBytes, "old record",
                                                             FormatoBinario::LeerDatosManager);
    if (!lectura.registro) return lectura.estado;
    const DatosManager& antiguo = *lectura.registro;
    // Summed in 64 bits so the total can pass the int range before Saturar clamps it. With 100
    // coins and cards {4, 2, 0, 1, 3} the sum is 100 + 0 + 10 + 0 + 15 + 30 = 155.
    std::int64_t coins = antiguo.coins;
    // A shorter card list than the five kinds pays for the kinds it has.
    const std::size_t tipos =
        std::min<std::size_t>(antiguo.cantidadCartas.size(), std::size(kMonedasPorCarta));
    for (std::size_t i = 0; i < tipos; ++i) coins += kMonedasPorCarta[i] * antiguo.cantidadCartas[i];
    _data1.Coins() = Juego1::Data1::Saturar(coins);
    _data1.Diamantes() = antiguo.diamantes;
    return lectura.estado;
}

}  // namespace Juego1
