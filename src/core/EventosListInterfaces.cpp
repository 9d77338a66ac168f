/*
 * Removes and runs registered listeners, matched by pointer.
 */
#include "core/EventosListInterfaces.h"

#include <algorithm>

namespace Juego1 {

void EventosListInterfaces::RemoveListener(EventosIListener::IListenerExecute* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
}

void EventosListInterfaces::Execute() const {
    // A listener must not add or remove entries from inside Execute: the loop holds iterators into
    // the vector.
    for (auto* l : _listeners)
        if (l) l->Execute();
}

}  // namespace Juego1
