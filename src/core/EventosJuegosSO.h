#pragma once
// The game scene's data-asset listeners, one list per phase, Victoria included.

#include "core/EventosFases.h"
#include "engine/core/Asset.h"

namespace Juego1 {

class EventosJuegosSO : public engine::Asset, public EventosFases<engine::Asset> {
  public:
    EventosArrayInterfaces<engine::Asset> _eventosVictoria;

    void EventosVictoria() const { _eventosVictoria.Victoria(); }
};

}  // namespace Juego1
