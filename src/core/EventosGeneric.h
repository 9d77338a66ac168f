/*
 * Separates phases by list rather than by object: a listener in _eventosNext that also implements
 * the Clear interface gets Next only, unless it is listed in _eventosClear too.
 */
#pragma once
// A reusable holder of one listener list per phase, Back included. Each operation fans out its own list.

#include "core/EventosArrayInterfaces.h"

namespace Juego1 {

// T is the base kind of the listeners. With engine::Component or a class derived from it, entries
// are weak scene references; otherwise they are plain pointers that must outlive their listing.
template <class T>
class EventosGeneric {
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
    EventosArrayInterfaces<T> _eventosBack;

    void EventosAwake() const { _eventosAwake.IAwake(); }
    void EventosStart() const { _eventosStart.IStart(); }
    void EventosExecute() const { _eventosExecute.Execute(); }
    void EventosNext() const { _eventosNext.Next(); }
    void EventosReset() const { _eventosReset.IReset(); }
    void EventosStopAnimate() const { _eventosStopAnimate.StopAnimate(); }
    void EventosClear() const { _eventosClear.Clear(); }
    void EventosDisableObjects() const { _eventosDisableObjects.DisableObjects(); }
    void EventosButtonNext() const { _eventosButtonNext.ButtonNext(); }
    void EventosBack() const { _eventosBack.Back(); }
};

}  // namespace Juego1
