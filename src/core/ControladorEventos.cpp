/*
 * Forwards each phase of the game scene to two sets of listeners: the data asset's first, then the
 * scene components'. The asset pointer is checked at every call, so a scene without one still
 * notifies its components. No state is kept between phases, so their order and any repeats are up
 * to the caller.
 */
#include "core/ControladorEventos.h"

namespace Juego1 {

// Components can rely on the asset's listeners having finished this phase before their own IAwake
// runs.
void ControladorEventos::Awake() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosAwake();
    _eventosComponentes.IAwake();
}

void ControladorEventos::Start() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosStart();
    _eventosComponentes.IStart();
}

void ControladorEventos::EventosExecute() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosExecute();
    _eventosComponentes.Execute();
}

void ControladorEventos::EventosNext() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosNext();
    _eventosComponentes.Next();
}

void ControladorEventos::EventosReset() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosReset();
    _eventosComponentes.IReset();
}

void ControladorEventos::EventosStopAnimate() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosStopAnimate();
    _eventosComponentes.StopAnimate();
}

void ControladorEventos::EventosClear() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosClear();
    _eventosComponentes.Clear();
}

void ControladorEventos::EventosDisableObjects() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosDisableObjects();
    _eventosComponentes.DisableObjects();
}

void ControladorEventos::EventosButtonNext() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosButtonNext();
    _eventosComponentes.ButtonNext();
}

void ControladorEventos::EventosVictoria() {
    if (_eventosJuegosSo) _eventosJuegosSo->EventosVictoria();
    _eventosComponentes.Victoria();
}

}  // namespace Juego1
