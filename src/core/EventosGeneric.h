#pragma once
// A reusable holder of one listener list per phase, Back included.

#include "core/EventosFases.h"

namespace Juego1 {

template <class T>
class EventosGeneric : public EventosFases<T> {
  public:
    EventosArrayInterfaces<T> _eventosBack;

    void EventosBack() const { _eventosBack.Back(); }
};

}  // namespace Juego1
