#pragma once
// What a save that was undone asks of the wallet on screen: show the restored amounts again. The wallet
// HUD implements it and registers its latest instance in `hud` (clearing it when that one goes).

namespace Juego1 {

class IMostrarMonedas {
  public:
    virtual ~IMostrarMonedas() = default;

    virtual void ActualizarTextos() = 0;

    // The wallet HUD on screen; not owned. Without one nothing is refreshed.
    static inline IMostrarMonedas* hud = nullptr;
};

}  // namespace Juego1
