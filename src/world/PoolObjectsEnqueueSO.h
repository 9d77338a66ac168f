#pragma once
// The round-robin array form: each request hands out the slot at _index and advances it, wrapping to 0.
// With N instances, request N + 1 reuses slot 0 whether or not it is still active.

#include "world/PoolArrayGenericSO.h"

namespace Juego1 {

template <class T>
class PoolObjectsEnqueueSO : public PoolArrayGenericSO<T> {
  public:
    int _index = 0;

    void Init() {
        _index = 0;
        this->LlenarArray();
    }

    // Places the current slot at local (x, y, 0), activates it and advances.
    void Enqueue(engine::Vec2 posicion) {
        if (this->_objectos.empty()) return;
        T* slot = this->_objectos[static_cast<size_t>(_index)];
        engine::GameObject& o = this->ObjetoDe(*slot);
        o.transform().SetLocalPosition({posicion.x, posicion.y, 0});
        o.SetActive(true);
        Avanzar();
    }

    // Back to slot 0, forgetting the parent and the instances (they die with their scene).
    void ClearObjectos() {
        _index = 0;
        this->OlvidarArray();
    }

  protected:
    void Avanzar() { _index = _index + 1 < static_cast<int>(this->_objectos.size()) ? _index + 1 : 0; }
};

}  // namespace Juego1
