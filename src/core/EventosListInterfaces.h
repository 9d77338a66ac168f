#pragma once
// A run-time registry of Execute listeners. Non-owning; listeners must outlive their registration.

#include <vector>

#include "core/IListener.h"

namespace Juego1 {

class EventosListInterfaces {
  public:
    EventosListInterfaces() { _listeners.reserve(16); }

    // Appends; a listener added twice is called twice.
    void AddListener(EventosIListener::IListenerExecute* listener) { _listeners.push_back(listener); }
    // Removes the first occurrence, if any.
    void RemoveListener(EventosIListener::IListenerExecute* listener);
    void RemoveAllListener() { _listeners.clear(); }
    // Calls Execute on each entry in list order, skipping empty entries.
    void Execute() const;

    const std::vector<EventosIListener::IListenerExecute*>& Listeners() const { return _listeners; }

  private:
    std::vector<EventosIListener::IListenerExecute*> _listeners;
};

}  // namespace Juego1
