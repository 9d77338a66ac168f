#pragma once
// The fixed array form: _cantidadInstancias instances made once by Init.

#include <vector>

#include "engine/core/SceneRef.h"
#include "world/BaseGeneric.h"

namespace Juego1 {

template <class T>
class PoolArrayGenericSO : public BaseGeneric<T> {
  public:
    engine::SceneRefList<T> _objectos;  // weak: the instances belong to the scene
    int _cantidadInstancias = 8;

    // Deactivates every instance.
    void DisablesSceneObjects() {
        for (T* o : _objectos)
            if (o) this->ObjetoDe(*o).SetActive(false);
    }

  protected:
    // Makes the parent (left at the world origin) and the instances, all inactive.
    void LlenarArray() {
        _objectos = {};
        this->CrearParent();
        for (int i = 0; i < _cantidadInstancias; ++i) _objectos.push_back(this->Instanciar());
    }
    void OlvidarArray() {
        this->_respawn = nullptr;
        _objectos = {};
    }
};

}  // namespace Juego1
