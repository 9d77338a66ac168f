#pragma once
// What a save that was undone asks of the wallet on screen: show the restored amounts again. The wallet
// HUD implements it and registers its latest instance in EstadoPartida's `mostrarMonedas` (clearing it when
// that one goes); without one nothing is refreshed.

namespace Juego1 {

class IMostrarMonedas {
  public:
    virtual ~IMostrarMonedas() = default;

    virtual void ActualizarTextos() = 0;
};

}  // namespace Juego1
