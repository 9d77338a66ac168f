#pragma once
// What the scenery needs of the map menu: the map whose button was pressed last, to show it behind the
// menu. The map screen implements it.

namespace Juego1 {

class IMapaElegido {
  public:
    virtual ~IMapaElegido() = default;

    virtual int IndexMapaBoton() const = 0;
};

}  // namespace Juego1
