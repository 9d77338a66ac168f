#pragma once
// An authored list of listeners of one base kind T (data assets or scene components), fanned out one
// phase at a time. Elements are tested at dispatch for the phase's interface; empty slots and elements
// that do not implement it are skipped; an object listed twice is called twice. Non-owning: data assets
// live for the run; scene components are held as weak references, so one destroyed since it was listed
// is skipped like an empty slot. A fan-out allocates nothing.

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"

namespace Juego1 {

template <class T>
class EventosArrayInterfaces {
  public:
    // Authoring: only listeners may be listed (the compile-time form of the authoring tool's check).
    template <class U>
    requires std::derived_from<U, T> && std::derived_from<U, EventosIListener::IListener>
    void Agregar(U* listener) { _objects.push_back(static_cast<T*>(listener)); }
    // An empty slot, as an author may leave one.
    void AgregarVacio() { _objects.push_back(nullptr); }

    void Execute() const {
        FanOut<EventosIListener::IListenerExecute>(&EventosIListener::IListenerExecute::Execute);
    }
    void IStart() const {
        FanOut<EventosIListener::IListenerStart>(&EventosIListener::IListenerStart::IStart);
    }
    void IAwake() const {
        FanOut<EventosIListener::IListenerAwake>(&EventosIListener::IListenerAwake::IAwake);
    }
    void Clear() const { FanOut<EventosIListener::IListenerClear>(&EventosIListener::IListenerClear::Clear); }
    void DisableObjects() const {
        FanOut<EventosIListener::IListenerDisableObjects>(
            &EventosIListener::IListenerDisableObjects::DisableObjects);
    }
    void Next() const { FanOut<EventosIListener::IListenerNext>(&EventosIListener::IListenerNext::Next); }
    void IReset() const {
        FanOut<EventosIListener::IListenerReset>(&EventosIListener::IListenerReset::IReset);
    }
    void Animate() const {
        FanOut<EventosIListener::IListenerAnimate>(&EventosIListener::IListenerAnimate::Animate);
    }
    void StopAnimate() const {
        FanOut<EventosIListener::IListenerStopAnimate>(&EventosIListener::IListenerStopAnimate::StopAnimate);
    }
    void ButtonNext() const {
        FanOut<EventosIListener::IListenerButtonNext>(&EventosIListener::IListenerButtonNext::ButtonNext);
    }
    void Victoria() const {
        FanOut<EventosIListener::IListenerVictoria>(&EventosIListener::IListenerVictoria::Victoria);
    }
    void Back() const { FanOut<EventosIListener::IlistenerBack>(&EventosIListener::IlistenerBack::Back); }

  private:
    template <class I>
    void FanOut(void (I::*phase)()) const {
        const std::size_t n = _objects.size();  // read once
        for (std::size_t i = 0; i < n; ++i)
            if (auto* listener = dynamic_cast<I*>(static_cast<T*>(_objects[i]))) (listener->*phase)();
    }

    // Scene components by weak reference, data assets by pointer.
    using Entry = std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::SceneRef<T>, T*>;
    std::vector<Entry> _objects;
};

}  // namespace Juego1
