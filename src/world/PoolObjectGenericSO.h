#pragma once
// The single-instance form.

#include "engine/core/SceneRef.h"
#include "world/BaseGeneric.h"

namespace Juego1 {

template <class T>
class PoolObjectGenericSO : public BaseGeneric<T> {
  public:
    engine::SceneRef<T> _objecto;  // weak: the instance belongs to the scene

    // Makes the parent (if _activarParent) and one inactive instance.
    void Init() {
        this->CrearParent();
        _objecto = this->Instanciar();
    }
    // Forgets the parent and the instance.
    void ClearObjecto() {
        this->_respawn = nullptr;
        _objecto = nullptr;
    }
    T* GetComponent() const { return _objecto; }
    engine::GameObject* GetSceneObject() const { return _objecto ? &this->ObjetoDe(*_objecto) : nullptr; }
};

}  // namespace Juego1
