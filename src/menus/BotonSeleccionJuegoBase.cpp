/*
 * Binds the button to one action whose order matters: the current game is set before its records
 * are loaded, and both happen before the transition to the menu scene is requested.
 */
#include "menus/BotonSeleccionJuegoBase.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "economy/DatosSO.h"
#include "engine/ui/Button.h"

namespace Juego1 {

void BotonSeleccionJuegoBase::Start() {
    if (_botonSeleccionJuego) _botonSeleccionJuego->onClick.AddListener([this] { Accion(); });
}

void BotonSeleccionJuegoBase::Accion() {
    TipoDeJuego::TipoDeJuegoSet(_tipoDeJuegoEnum);
    DatosSO::CargarDatos2Datos3();
    AudioManagerSO::AudiosUI(0);
    if (TransicionEscenas* t = EstadoPartida::Actual().transicionEscenas) t->TransicionEntrada(_sceneIndex);
}

}  // namespace Juego1
