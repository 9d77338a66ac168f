#pragma once
// The growable list form, used by the level builders. A list never shrinks: a level that needs fewer
// instances than the list holds leaves the rest inactive. PoolListGenericSO<T, Contenedor> adds the type
// table a level record's type numbers index.

#include <vector>

#include "engine/core/SceneRef.h"
#include "world/BaseGeneric.h"

namespace Juego1 {

template <class T, class Contenedor = void>
class PoolListGenericSO;

template <class T>
class PoolListGenericSO<T, void> : public BaseGeneric<T> {
  public:
    engine::SceneRefList<T> _objectos;  // weak: the instances belong to the scene
    int _listCapacity = 8;              // capacity reserved when the list is made; not a limit

    // Makes the list and the parent (at _positionRespawn) and `lenght` inactive instances that keep the
    // template's local placement.
    void Init(int lenght) {
        _objectos = {};
        _objectos.reserve(static_cast<size_t>(_listCapacity > 0 ? _listCapacity : 0));
        this->CrearParent();
        if (this->_respawn) this->_respawn->SetPosition(this->_positionRespawn);
        for (int i = 0; i < lenght; ++i) _objectos.push_back(this->Instanciar());
    }

    // Appends `add` inactive instances at the parent's origin.
    void AddObjectos(int add) {
        for (int i = 0; i < add; ++i) {
            T* kept = this->Instanciar();
            _objectos.push_back(kept);
            this->ObjetoDe(*kept).transform().SetLocalPosition({0, 0, 0});
        }
    }

    // The growth rule of every list-form builder: grow only when the level needs more than the list has.
    void AsegurarCantidad(int needed) {
        const int have = static_cast<int>(_objectos.size());
        if (have < needed) AddObjectos(needed - have);
    }

    int Count() const { return static_cast<int>(_objectos.size()); }
};

template <class T, class Contenedor>
class PoolListGenericSO : public PoolListGenericSO<T, void> {
  public:
    std::vector<Contenedor*> _contenedorSO;  // the type table; authored, outlives the pool's use
};

}  // namespace Juego1
