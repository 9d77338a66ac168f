/*
 * Makes the slingshot in IStart, then moves and resets that same instance on each IReset; without
 * a template IStart makes nothing.
 */
#include "world/PoolHondaSO.h"

#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

void PoolHondaSO::IStart() {
    if (!_prefap) return;
    _objecto = Extraer(_prefap(nullptr));
    ActualizarPosicion();
}

void PoolHondaSO::ActualizarPosicion() {
    if (!_objecto) return;
    const int nivel = LevelManagerSO::nivel;
    // A missing catalogue or an index outside it skips only the move; the anchor update and the
    // reset still run.
    if (_levelManagerSO && nivel >= 0 && nivel < static_cast<int>(_levelManagerSO->nivelesSo.size()) &&
        _objecto->_transformPadre)
        _objecto->_transformPadre->SetPosition(
            _levelManagerSO->nivelesSo[static_cast<size_t>(nivel)].posicionHonda);
    _objecto->ActualizarPosicionAnchor();
    ResetearValores();
}

// Needs a non-null _objecto, which ActualizarPosicion checks before calling.
void PoolHondaSO::ResetearValores() {
    Honda::isPickable = false;
    Honda::usandoHonda = false;
    _objecto->ActivarLaser(false);
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    _objecto->FuerzaMaxima(_objecto->FuerzaParaNivel(progreso ? progreso->Data2().NivelHonda() : 1));
}

}  // namespace Juego1
