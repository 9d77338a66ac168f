#pragma once
// What a mission target needs of the mission progress asset: count one for requirement `index`, which
// counts only when that requirement's id is `id`. The missions asset implements it.

namespace Juego1 {

class IMisionSumar {
  public:
    virtual ~IMisionSumar() = default;
    virtual void MisionSumar(int index, int id) = 0;
};

}  // namespace Juego1
