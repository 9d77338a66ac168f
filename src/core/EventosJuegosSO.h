#pragma once
// The game scene's data-asset listeners, one list per phase. Each operation fans out its own list, so an
// asset listed under one phase gets only that phase even if it implements more.

#include "core/EventosArrayInterfaces.h"
#include "engine/core/Asset.h"

namespace Juego1 {

class EventosJuegosSO : public engine::Asset {
  public:
    EventosArrayInterfaces<engine::Asset> _eventosAwake;
    EventosArrayInterfaces<engine::Asset> _eventosStart;
    EventosArrayInterfaces<engine::Asset> _eventosExecute;
    EventosArrayInterfaces<engine::Asset> _eventosNext;
    EventosArrayInterfaces<engine::Asset> _eventosReset;
    EventosArrayInterfaces<engine::Asset> _eventosStopAnimate;
    EventosArrayInterfaces<engine::Asset> _eventosClear;
    EventosArrayInterfaces<engine::Asset> _eventosDisableObjects;
    EventosArrayInterfaces<engine::Asset> _eventosButtonNext;
    EventosArrayInterfaces<engine::Asset> _eventosVictoria;

    void EventosAwake() const { _eventosAwake.IAwake(); }
    void EventosStart() const { _eventosStart.IStart(); }
    void EventosExecute() const { _eventosExecute.Execute(); }
    void EventosNext() const { _eventosNext.Next(); }
    void EventosReset() const { _eventosReset.IReset(); }
    void EventosStopAnimate() const { _eventosStopAnimate.StopAnimate(); }
    void EventosClear() const { _eventosClear.Clear(); }
    void EventosDisableObjects() const { _eventosDisableObjects.DisableObjects(); }
    void EventosButtonNext() const { _eventosButtonNext.ButtonNext(); }
    void EventosVictoria() const { _eventosVictoria.Victoria(); }
};

}  // namespace Juego1
