/*
 * Publishes the save-record holders through static members and routes each load or save to the
 * right one. CargarDatos has to run first: it loads the wallet and publishes the holders.
 * CargarDatos2Datos3 then fills the current game's records. The game index is looked up on each
 * call, so changing it redirects later calls to another game's holders.
 */
#include "economy/DatosSO.h"

#include "core/TipoDeJuego.h"

namespace Juego1 {

Datos1Juegos* DatosSO::datos1Juegos = nullptr;
std::vector<Datos2Juegos*> DatosSO::datos2Juegos;
std::vector<Datos3Juegos*> DatosSO::datos3Juegos;
std::vector<bool> DatosSO::_cargasPrimeraVez;

namespace {

// An index below 0 or past the end gives nullptr, which the save functions turn into false.
template <class T>
T* DelJuegoActual(const std::vector<T*>& holders) {
    const int g = TipoDeJuego::TipoDeJuegoIndex();
    return g >= 0 && static_cast<std::size_t>(g) < holders.size() ? holders[static_cast<std::size_t>(g)]
                                                                  : nullptr;
}

}  // namespace

DatosSO::DatosSO(std::vector<Juego1::Datos2Juegos*> datos2, std::vector<Juego1::Datos3Juegos*> datos3)
    : _datos2Juegos(std::move(datos2)), _datos3Juegos(std::move(datos3)) {}

// The comparison protects holders that another DatosSO has published since; an object that never
// loaded withdraws nothing.
DatosSO::~DatosSO() {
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
    // The length of _datos2Juegos sets which game indices CargarDatos2Datos3 accepts.
    _cargasPrimeraVez.assign(_datos2Juegos.size(), false);
    _datos1Juegos = std::make_unique<Juego1::Datos1Juegos>();
    _datos1Juegos->CargarDatos();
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
    // Marked before loading, whatever the outcome, because a second load would reset the records
    // and drop changes made in memory.
    _cargasPrimeraVez[static_cast<std::size_t>(g)] = true;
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
