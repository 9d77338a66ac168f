#pragma once
// A round-robin pool of scene objects that the caller places and activates itself: the current slot is
// read (as often as needed) and then explicitly advanced with EnqueueIndex.

#include "core/IListener.h"
#include "world/PoolSceneObjectsEnqueueSO.h"

namespace Juego1 {

class PoolSceneObjectsGenericSO : public PoolSceneObjectsEnqueueSO,
                                  public EventosIListener::IListenerStart,
                                  public EventosIListener::IListenerClear,
                                  public EventosIListener::IListenerDisableObjects {
  public:
    engine::GameObject* GetSceneObject() const;
    template <class C>
    C* GetSceneObjectComponent() const {
        engine::GameObject* o = GetSceneObject();
        return o ? o->GetComponent<C>() : nullptr;
    }
    void EnqueueIndex() { Avanzar(); }

    void IStart() override { Init(); }
    void Clear() override { ClearObjectos(); }
    void DisableObjects() override { DisablesSceneObjects(); }
};

}  // namespace Juego1
