#pragma once
// The wallet: coins and diamonds, one record shared by both games (file "Datos1.json").

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Juego1 {

class Data1 {
  public:
    int& Coins() { return _coins; }
    int Coins() const { return _coins; }
    int& Diamantes() { return _diamantes; }
    int Diamantes() const { return _diamantes; }

    // Every change of the wallet goes through these: a sum beyond the int range stops at its end
    // instead of wrapping round to the other sign.
    void SumarCoins(int cantidad) { _coins = Saturar(std::int64_t{_coins} + cantidad); }
    void SumarDiamantes(int cantidad) { _diamantes = Saturar(std::int64_t{_diamantes} + cantidad); }

    static int Saturar(std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

  private:
    int _coins = 0;
    int _diamantes = 0;
};

}  // namespace Juego1
