#pragma once
// What a taken candy tells the level flow: candy `index` of the level was collected. The level flow
// implements it (its collectibles counter counts it) and registers itself in EstadoPartida's
// `contarColeccionable` when it is created (clearing it when it goes); with none registered the candy counts
// nowhere.

namespace Juego1 {

class IContarColeccionable {
  public:
    virtual ~IContarColeccionable() = default;

    virtual void ContarColeccionable(int index) = 0;
};

}  // namespace Juego1
