#pragma once
// What a blast asks of the game camera: a shake and the brief slow-down, each restarted from the start.
// The game camera implements it and registers itself in EstadoPartida's `efectosCamara` when it wakes
// (clearing it when it goes); a blast with no camera registered only dips the effects' sound.

namespace Juego1 {

class IEfectosCamara {
  public:
    virtual ~IEfectosCamara() = default;

    virtual void Shake() = 0;
    virtual void EfectoTiempo() = 0;
};

}  // namespace Juego1
