#pragma once
// What every level builder of the list form shares: on IStart it makes one instance per entry of the
// current level's record array and places them; on IReset it grows the list only if the level needs
// more instances than it holds, then places them; DisableObjects switches off every instance the list
// holds (also those beyond the current level); Clear forgets the list and the parent (the instances
// die with the scene).
//
// A derived builder says how long its record array is and how one instance is placed and switched off.
// The current level is nivelesSo[EstadoPartida::Actual().nivel] of _levelManagerSO; without a catalogue, or
// with a level index outside it, nothing is placed.

#include "core/EstadoPartida.h"
#include "core/IListener.h"
#include "world/LevelManagerSO.h"
#include "world/PoolListGenericSO.h"

namespace Juego1 {

template <class T, class Contenedor = void>
class PoolNivelGenericSO : public PoolListGenericSO<T, Contenedor>,
                           public EventosIListener::IListenerStart,
                           public EventosIListener::IListenerReset,
                           public EventosIListener::IListenerDisableObjects,
                           public EventosIListener::IListenerClear {
  public:
    void IStart() override {
        const NivelesSo* nivel = NivelActual();
        this->Init(nivel ? Cantidad(*nivel) : 0);
        if (nivel) Colocar(*nivel);
    }
    void IReset() override {
        const NivelesSo* nivel = NivelActual();
        if (!nivel) return;
        this->AsegurarCantidad(Cantidad(*nivel));
        Colocar(*nivel);
    }
    void DisableObjects() override {
        for (T* o : this->_objectos) {
            if (!o) continue;  // its scene is gone
            Salir(*o);
            this->ObjetoDe(*o).SetActive(false);
        }
    }
    void Clear() override {
        this->_objectos = {};
        this->_respawn = nullptr;
    }

    const NivelesSo* NivelActual() const {
        const LevelManagerSO* lm = this->_levelManagerSO;
        const int n = EstadoPartida::Actual().nivel;
        if (!lm || n < 0 || n >= static_cast<int>(lm->nivelesSo.size())) return nullptr;
        return &lm->nivelesSo[static_cast<std::size_t>(n)];
    }

  protected:
    // Length of the builder's record array in `nivel`.
    virtual int Cantidad(const NivelesSo& nivel) const = 0;
    // The placing loop over records 0..Cantidad-1 and list items 0..Cantidad-1.
    virtual void Colocar(const NivelesSo& nivel) = 0;
    // What the builder does to an instance before switching it off.
    virtual void Salir(T& objecto) { (void)objecto; }

    // Type table entry `tipo`, or null when the table has no such entry (the object is then skipped).
    template <class C = Contenedor>
    requires(!std::is_void_v<C>) C* Tipo(int tipo) const {
        const auto& tabla = this->_contenedorSO;
        return tipo >= 0 && tipo < static_cast<int>(tabla.size()) ? tabla[static_cast<std::size_t>(tipo)]
                                                                  : nullptr;
    }
    static int Longitud(const auto& registros) { return static_cast<int>(registros.size()); }
};

}  // namespace Juego1
