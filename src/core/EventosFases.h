#pragma once
// The nine lifecycle phases every per-phase holder carries, one listener list of base kind T each, in
// authoring order. Each operation fans out its own list, so a listener listed under one phase gets only
// that phase even if it implements more. The holders add the phases only they have.

#include "core/EventosArrayInterfaces.h"

namespace Juego1 {

template <class T>
class EventosFases {
  public:
    EventosArrayInterfaces<T> _eventosAwake;
    EventosArrayInterfaces<T> _eventosStart;
    EventosArrayInterfaces<T> _eventosExecute;
    EventosArrayInterfaces<T> _eventosNext;
    EventosArrayInterfaces<T> _eventosReset;
    EventosArrayInterfaces<T> _eventosStopAnimate;
    EventosArrayInterfaces<T> _eventosClear;
    EventosArrayInterfaces<T> _eventosDisableObjects;
    EventosArrayInterfaces<T> _eventosButtonNext;

    void EventosAwake() const { _eventosAwake.IAwake(); }
    void EventosStart() const { _eventosStart.IStart(); }
    void EventosExecute() const { _eventosExecute.Execute(); }
    void EventosNext() const { _eventosNext.Next(); }
    void EventosReset() const { _eventosReset.IReset(); }
    void EventosStopAnimate() const { _eventosStopAnimate.StopAnimate(); }
    void EventosClear() const { _eventosClear.Clear(); }
    void EventosDisableObjects() const { _eventosDisableObjects.DisableObjects(); }
    void EventosButtonNext() const { _eventosButtonNext.ButtonNext(); }
};

}  // namespace Juego1
