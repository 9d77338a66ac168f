/*
 * Keeps the scene's single slingshot: creates it from its template at start, then for the current
 * level moves its root, refreshes the anchor and puts the shared match state back to not pickable
 * and not in use.
 */
#include "gameplay/PoolHondaSO.h"

#include "core/EstadoPartida.h"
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
    const int nivel = EstadoPartida::Actual().nivel;
    // A level index outside the catalogue leaves the slingshot where it stands; the anchor and
    // state are still reset.
    if (_levelManagerSO && nivel >= 0 && nivel < static_cast<int>(_levelManagerSO->nivelesSo.size()) &&
        _objecto->PartesArmadas().transformPadre)
        _objecto->PartesArmadas().transformPadre->SetPosition(
            _levelManagerSO->nivelesSo[static_cast<size_t>(nivel)].posicionHonda);
    _objecto->ActualizarPosicionAnchor();
    ResetearValores();
}

void PoolHondaSO::ResetearValores() {
    EstadoPartida::Actual().isPickable = false;
    EstadoPartida::Actual().usandoHonda = false;
    _objecto->ActivarLaser(false);
    _objecto->FuerzaMaxima(_objecto->FuerzaParaNivel(Honda::NivelHondaEnVigor()));
}

}  // namespace Juego1
