#pragma once
// The wallet: coins and diamonds, one record shared by both games (file "Datos1.json").

#include <cstdint>

#include "economy/Saturado.h"

namespace Juego1 {

class Data1 {
  public:
    int& Coins() { return _coins; }
    int Coins() const { return _coins; }
    int& Diamantes() { return _diamantes; }
    int Diamantes() const { return _diamantes; }

    // Every change of the wallet goes through these (Sumar, saturating); a charge is a negative sum.
    void SumarCoins(std::int64_t cantidad) { Sumar(_coins, cantidad); }
    void SumarDiamantes(std::int64_t cantidad) { Sumar(_diamantes, cantidad); }

  private:
    int _coins = 0;
    int _diamantes = 0;
};

}  // namespace Juego1
