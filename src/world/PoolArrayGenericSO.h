#pragma once
// The fixed array form: _cantidadInstancias instances made once by Init.

#include <vector>

#include "world/BaseGeneric.h"

namespace Juego1 {

template <class T>
class PoolArrayGenericSO : public BaseGeneric<T> {
  public:
    std::vector<T*> _objectos;
    int _cantidadInstancias = 8;

    // Deactivates every instance.
    void DisablesSceneObjects() {
        for (T* o : _objectos)
            if (o) this->ObjetoDe(*o).SetActive(false);
    }

  protected:
    // Makes the parent (left at the world origin) and the instances, all inactive.
    void LlenarArray() {
        _objectos.assign(static_cast<size_t>(_cantidadInstancias > 0 ? _cantidadInstancias : 0), nullptr);
        this->CrearParent();
        for (auto& slot : _objectos) slot = this->Instanciar();
    }
    void OlvidarArray() {
        this->_respawn = nullptr;
        _objectos = {};
    }
};

}  // namespace Juego1
