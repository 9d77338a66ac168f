#pragma once
// The enemy builder: places, scales and types one enemy per entry of the level's posicionesEnemigos and
// makes each a child of its parent object again. That parent's children are exactly the living enemies
// (a dying enemy leaves it), so it must be made (_activarParent stays true) and the win test is a
// child count of 0.

#include "world/Enemy.h"
#include "world/PoolNivelGenericSO.h"
#include "world/TiposDeEnemigosSo.h"

namespace Juego1 {

class PoolEnemigosSO : public PoolNivelGenericSO<Enemy, TiposDeEnemigosSo> {
  public:
    // The living enemies of the current level.
    int EnemigosVivos() const { return _respawn ? _respawn->ChildCount() : 0; }
    // The win test of the level flow: no enemy left under the parent.
    bool SinEnemigos() const { return _respawn && _respawn->ChildCount() == 0; }

  protected:
    int Cantidad(const NivelesSo& nivel) const override { return Longitud(nivel.posicionesEnemigos); }
    void Colocar(const NivelesSo& nivel) override;
    void Salir(Enemy& enemigo) override { enemigo.DesactivarComponentes(); }
};

}  // namespace Juego1
