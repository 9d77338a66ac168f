#include "economy/Datos1Juegos.h"

#include <algorithm>
#include <cstdint>

#include "economy/ArchivosAntiguos.h"
#include "economy/FormatoBinario.h"
#include "economy/TransaccionGuardado.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

// Coins paid per owned card of each of the old record's five card kinds.
constexpr std::int64_t kMonedasPorCarta[5] = {0, 5, 7, 15, 10};

}  // namespace

void Datos1Juegos::CargarDatos() {
    ResetearValores();
    _soloLectura = false;
    const std::string& carpeta = engine::DataFolder();
    _pathBinary.clear();
    _guardado = _data1;
    if (carpeta.empty()) return;  // no data folder: the wallet lives in memory only
    _pathBinary = carpeta + kArchivoDatos1;
    const EstadoLectura estado = CargarArchivo();
    _guardado = _data1;
    if (estado != EstadoLectura::Ausente || ArchivoGuardado::Apartado(_pathBinary)) return;
    for (const char* antiguo : kArchivosDatosManager) {
        if (CargarArchivoAntiguos(carpeta + antiguo) == EstadoLectura::Leido) {
            _guardado = _data1;
            TransaccionGuardado conversion(TransaccionGuardado::AlFallar::Conservar);
            GuardarDatos();
            return;
        }
    }
}

bool Datos1Juegos::GuardarDatos() {
    if (_pathBinary.empty() || _soloLectura) return false;
    return TransaccionGuardado::Guardar({kArchivoDatos1 + 1, FormatoBinario::EscribirData1(_data1)},
                                        [this, d = _data1] { _guardado = d; });
}

void Datos1Juegos::ResetearValores() {
    _data1 = Juego1::Data1();
}

EstadoLectura Datos1Juegos::CargarArchivo() {
    const auto lectura = ArchivoGuardado::Leer<Juego1::Data1>(
        _pathBinary, FormatoBinario::kMaxBytes, "wallet record", [](std::string_view b) {
            // A wallet below zero no payment or purchase can make: the file is damaged.
            auto d = FormatoBinario::LeerData1(b);
            return d && d->Coins() >= 0 && d->Diamantes() >= 0 ? d : std::nullopt;
        });
    _soloLectura = lectura.soloLectura;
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
    std::int64_t coins = antiguo.coins;
    // A shorter card list than the five kinds pays for the kinds it has.
    const std::size_t tipos =
        std::min<std::size_t>(antiguo.cantidadCartas.size(), std::size(kMonedasPorCarta));
    for (std::size_t i = 0; i < tipos; ++i) coins += kMonedasPorCarta[i] * antiguo.cantidadCartas[i];
    _data1.Coins() = Saturar(coins);
    _data1.Diamantes() = antiguo.diamantes;
    return lectura.estado;
}

}  // namespace Juego1
