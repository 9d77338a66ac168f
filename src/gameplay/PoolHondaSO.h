#pragma once
// The slingshot builder: makes the game scene's one slingshot from its template at the scene root and
// places and resets it for every level. A data asset (single-instance pool); listed for IStart, IReset
// and Clear.

#include "core/EstadoPartida.h"
#include "core/IListener.h"
#include "gameplay/Honda.h"
#include "world/PoolObjectGenericSO.h"

namespace Juego1 {

class PoolHondaSO : public PoolObjectGenericSO<Honda>,
                    public EventosIListener::IListenerStart,
                    public EventosIListener::IListenerReset,
                    public EventosIListener::IListenerClear {
  public:
    // Creates the slingshot (it registers itself as EstadoPartida::Actual().honda) and places it.
    void IStart() override;
    // Places it again for the current level.
    void IReset() override { ActualizarPosicion(); }
    void Clear() override { ClearObjecto(); }

    // The root to the level's slingshot position, the anchor after it, and a clean state.
    void ActualizarPosicion();

  private:
    void ResetearValores();
};

}  // namespace Juego1
