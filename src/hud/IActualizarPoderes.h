#pragma once
// What the battle pass and the missions need of a game's powers-shop asset after paying a power pack:
// refresh the owned-count label of power `index` in the shop built for the current scene (nothing when
// no shop is built). The powers-shop asset implements it.

namespace Juego1 {

class IActualizarPoderes {
  public:
    virtual ~IActualizarPoderes() = default;
    virtual void ActualizarTextos(int index) = 0;
};

}  // namespace Juego1
