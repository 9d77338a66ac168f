#pragma once
// The payments shared by the battle pass and the missions: a reward type's authored callback list is
// run against the paying asset's three operations, with the amount set just before. Every payment
// follows the wallet pattern up to the write (change, refresh the counters, restart the pulse, sound);
// the claim that asked for it writes the records.

#include "progression/EventosRecompensas.h"

namespace Juego1 {

class IActualizarPoderes;

class PagosRecompensas {
  public:
    int _cantidadRecompensa = 0;                           // amount of the reward being paid
    IActualizarPoderes* _menuUIPoderesJuegosSO = nullptr;  // optional; the game's powers-shop asset

    // Coins += the amount; counters refreshed, coin pulse restarted; UI sound 2.
    void RecompensaCoins();
    // Diamonds += the amount; counters refreshed, diamond pulse restarted; UI sound 2.
    void RecompensaDiamantes();
    // Power `index` of the current game += the amount; the shop's count label refreshed; UI sound 3.
    void RecompensaPack(int index);

  protected:
    // _cantidadRecompensa = cantidad, then the type's callbacks in order (none: nothing is paid).
    void Pagar(const EventosRecompensas& tipo, int cantidad);
};

}  // namespace Juego1
