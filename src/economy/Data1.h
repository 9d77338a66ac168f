#pragma once
// The wallet: coins and diamonds, one record shared by both games (file "Datos1.json").

namespace Juego1 {

class Data1 {
  public:
    int& Coins() { return _coins; }
    int Coins() const { return _coins; }
    int& Diamantes() { return _diamantes; }
    int Diamantes() const { return _diamantes; }

  private:
    int _coins = 0;
    int _diamantes = 0;
};

}  // namespace Juego1
