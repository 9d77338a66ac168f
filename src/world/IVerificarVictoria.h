#pragma once
// What a dying enemy tells the level flow. The level flow registers itself in EstadoPartida's
// `uIVerificarVictoria` when it is created (and clears it when it goes); an enemy with no level flow
// registered skips both calls.

namespace Juego1 {

class IVerificarVictoria {
  public:
    virtual ~IVerificarVictoria() = default;

    // Called after the enemy has left the enemy builder's parent object: the level flow starts its win
    // routine when that parent has no child left (PoolEnemigosSO::SinEnemigos).
    virtual void Ganar() = 0;
    // The remaining-enemy counter drops by one.
    virtual void RestarEnemigos() = 0;
};

}  // namespace Juego1
