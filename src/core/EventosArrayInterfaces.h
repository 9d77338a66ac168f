#pragma once
// An authored list of listeners of one base kind T (data assets or scene components), fanned out one
// phase at a time. Elements are tested at dispatch for the phase's interface; empty slots and elements
// that do not implement it are skipped; an object listed twice is called twice. Non-owning: the listed
// objects must outlive the list's use. A fan-out allocates nothing.

#include <concepts>
#include <cstddef>
#include <vector>

#include "core/IListener.h"

namespace Juego1 {

template <class T>
class EventosArrayInterfaces {
  public:
    // Authoring: only listeners may be listed (the compile-time form of the authoring tool's check).
    template <class U>
    requires std::derived_from<U, T> && std::derived_from<U, EventosIListener::IListener>
    void Agregar(U* listener) { _objects.push_back(listener); }
    // An empty slot, as an author may leave one.
    void AgregarVacio() { _objects.push_back(nullptr); }
    const std::vector<T*>& Objects() const { return _objects; }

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
    void Back() const { FanOut<EventosIListener::IlistenerBack>(&EventosIListener::IlistenerBack::Back); }

  private:
    template <class I>
    void FanOut(void (I::*phase)()) const {
        const std::size_t n = _objects.size();  // read once
        for (std::size_t i = 0; i < n; ++i)
            if (auto* listener = dynamic_cast<I*>(_objects[i])) (listener->*phase)();
    }

    std::vector<T*> _objects;
};

}  // namespace Juego1
