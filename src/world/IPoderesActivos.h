#pragma once
// What the level objects need of the powers bar: whether power `index` is active now (1: the enlarged
// character, whose bomb is drawn larger). The powers bar implements it and registers its latest
// instance in EstadoPartida's `poderesActivos` (clearing it when that one goes); with none registered no
// power is active.

namespace Juego1 {

class IPoderesActivos {
  public:
    virtual ~IPoderesActivos() = default;

    virtual bool PoderActivo(int index) const = 0;
};

}  // namespace Juego1
