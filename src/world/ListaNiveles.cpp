/*
 * Keeps levels that are given whole or read on first access. Indexing goes through Abrir, which
 * turns a pending entry into a ready or failed one, so the reader runs once per entry. Pending
 * entries need a reader set before that first access.
 */
#include "world/ListaNiveles.h"

#include <stdexcept>
#include <utility>

namespace Juego1 {

ListaNiveles& ListaNiveles::operator=(std::initializer_list<NivelesSo> niveles) {
    return *this = std::vector<NivelesSo>(niveles);
}

ListaNiveles& ListaNiveles::operator=(std::vector<NivelesSo> niveles) {
    _entradas.clear();
    // The old reader goes with the old entries; the new ones are all ready and need none.
    _lector = nullptr;
    _entradas.reserve(niveles.size());
    for (auto& n : niveles) push_back(std::move(n));
    return *this;
}

void ListaNiveles::AgregarPendiente(Resumen resumen) {
    Entrada& e = _entradas.emplace_back();
    e.estado = Estado::Pendiente;
    e.resumen = resumen;
}

std::optional<std::string> ListaNiveles::Abrir(std::size_t i) const {
    // This reference is held across the reader call, so the reader must not add to or clear this
    // list.
    Entrada& e = _entradas[i];
    if (e.estado == Estado::Pendiente) {
        auto leido = _lector(i);
        if (auto* n = std::get_if<NivelesSo>(&leido)) {
            e.nivel = std::move(*n);
            e.estado = Estado::Listo;
        } else {
            // The level itself stays empty, which is what indexing then returns.
            e.error = std::move(std::get<std::string>(leido));
            e.estado = Estado::Fallido;
            if (_alFallar) _alFallar(e.error);
        }
    }
    if (e.estado == Estado::Fallido) return e.error;
    return std::nullopt;
}

int ListaNiveles::Coleccionables(std::size_t i) const {
    const Entrada& e = _entradas[i];
    // Does not open the level: a pending or failed one answers from its summary.
    return e.estado == Estado::Listo ? static_cast<int>(e.nivel.posicionesObjectosExtras.size())
                                     : e.resumen.coleccionables;
}

const NivelesSo& ListaNiveles::operator[](std::size_t i) const {
    (void)Abrir(i);
    return _entradas[i].nivel;
}

NivelesSo& ListaNiveles::operator[](std::size_t i) {
    (void)Abrir(i);
    return _entradas[i].nivel;
}

const NivelesSo& ListaNiveles::at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("ListaNiveles::at");
    return (*this)[i];
}

NivelesSo& ListaNiveles::at(std::size_t i) {
    if (i >= size()) throw std::out_of_range("ListaNiveles::at");
    return (*this)[i];
}

void ListaNiveles::assign(std::size_t n, const NivelesSo& nivel) {
    _entradas.clear();
    _lector = nullptr;
    for (std::size_t k = 0; k < n; ++k) push_back(nivel);
}

void ListaNiveles::push_back(NivelesSo nivel) {
    // Growing may move the entries, which ends references that indexing gave out earlier.
    Entrada& e = _entradas.emplace_back();
    e.nivel = std::move(nivel);
}

}  // namespace Juego1
