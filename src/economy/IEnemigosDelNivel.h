#pragma once
// What the score keeper needs of the level catalogue: how many enemies the current level starts with,
// to share a level's kill score among them. The level catalogue implements it.

namespace Juego1 {

class IEnemigosDelNivel {
  public:
    virtual ~IEnemigosDelNivel() = default;

    // Enemies placed by the current level's record; 0 outside the catalogue.
    virtual int EnemigosDelNivel() const = 0;
};

}  // namespace Juego1
