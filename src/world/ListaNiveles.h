#pragma once
// The levels of one game in play order (LevelManagerSO::nivelesSo). The shipped levels may be put in
// pending: the menus and the records need only a summary of each (how many collectibles it holds), so a
// level's file is read in full the first time the level is used, and kept for the rest of the run.
// Levels given whole (a test's, the editor's, a level from outside) are used as given. One thread.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "world/NivelesSo.h"

namespace Juego1 {

class ListaNiveles {
  public:
    // What the menus and records need of a level before it is read in full.
    struct Resumen {
        int coleccionables = 0;  // posicionesObjectosExtras' length
    };
    // Reads level i (its place in the list) in full, or says in one line why its file holds no valid
    // level.
    using Lector = std::function<std::variant<NivelesSo, std::string>(std::size_t)>;

    ListaNiveles() = default;
    ListaNiveles& operator=(std::initializer_list<NivelesSo> niveles);
    ListaNiveles& operator=(std::vector<NivelesSo> niveles);

    // What reads the pending levels; set before the first is used.
    void PonerLector(Lector lector) { _lector = std::move(lector); }
    // Told the line the first time a pending level cannot be read, wherever it is asked for.
    void AlFallar(std::function<void(const std::string&)> alFallar) { _alFallar = std::move(alFallar); }
    // Appends a level that the reader reads on first use.
    void AgregarPendiente(Resumen resumen);

    // Reads level i if it is pending (once: a failure is kept too). The line saying why it cannot be
    // played, if so; whoever opens a level asks this first.
    std::optional<std::string> Abrir(std::size_t i) const;
    // Whether level i is still waiting to be read.
    bool Pendiente(std::size_t i) const { return _entradas[i].estado == Estado::Pendiente; }
    int Coleccionables(std::size_t i) const;

    // Level i, read first if pending; a level whose file cannot be read reads as an empty level.
    const NivelesSo& operator[](std::size_t i) const;
    NivelesSo& operator[](std::size_t i);
    // The same, past the end std::out_of_range, as a vector's (for tests).
    const NivelesSo& at(std::size_t i) const;
    NivelesSo& at(std::size_t i);

    std::size_t size() const { return _entradas.size(); }
    bool empty() const { return _entradas.empty(); }
    void reserve(std::size_t n) { _entradas.reserve(n); }
    void resize(std::size_t n) { _entradas.resize(n); }
    void assign(std::size_t n, const NivelesSo& nivel);
    void push_back(NivelesSo nivel);
    void clear() { _entradas.clear(); }

    // Visits the levels in order, reading each pending one as it comes.
    template <class L>
    class Iterador {
      public:
        Iterador(L* lista, std::size_t i) : _lista(lista), _i(i) {}
        decltype(auto) operator*() const { return (*_lista)[_i]; }
        Iterador& operator++() {
            ++_i;
            return *this;
        }
        bool operator==(const Iterador& o) const { return _i == o._i; }

      private:
        L* _lista;
        std::size_t _i;
    };
    Iterador<const ListaNiveles> begin() const { return {this, 0}; }
    Iterador<const ListaNiveles> end() const { return {this, size()}; }
    Iterador<ListaNiveles> begin() { return {this, 0}; }
    Iterador<ListaNiveles> end() { return {this, size()}; }

  private:
    enum class Estado { Listo, Pendiente, Fallido };
    struct Entrada {
        NivelesSo nivel;
        Estado estado = Estado::Listo;
        Resumen resumen;
        std::string error;  // why a Fallido level cannot be read
    };

    // Mutable: reading a pending level changes what it holds, not what it is.
    mutable std::vector<Entrada> _entradas;
    Lector _lector;
    std::function<void(const std::string&)> _alFallar;
};

}  // namespace Juego1
