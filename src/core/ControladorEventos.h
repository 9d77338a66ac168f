#pragma once
// The game scene's one dispatcher: turns its own creation and first frame into IAwake and IStart and
// offers the other phases as operations. Each phase reaches the data-asset listeners first, then the
// scene components, in listed order.

#include "core/EventosArrayInterfaces.h"
#include "core/EventosJuegosSO.h"
#include "engine/core/Component.h"

namespace Juego1 {

class ControladorEventos : public engine::Component {
  public:
    EventosJuegosSO* _eventosJuegosSo = nullptr;  // authored; outlives the scene
    EventosArrayInterfaces<engine::Component> _eventosComponentes;

    void Awake() override;
    void Start() override;

    void EventosExecute();
    void EventosNext();
    void EventosReset();
    void EventosStopAnimate();
    void EventosClear();
    void EventosDisableObjects();
    void EventosButtonNext();
    void EventosVictoria();
};

}  // namespace Juego1
