/*
 * Turns a reward type into changes of the loaded wallet or power counts, followed by the matching
 * labels and sound. Pagar leaves the amount in _cantidadRecompensa and the operations read it from
 * there, so calling one directly needs that field set first. An operation whose record is not
 * loaded returns without paying or sounding. Nothing is saved here.
 */
#include "progression/PagosRecompensas.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "economy/DatosSO.h"
#include "economy/Saturado.h"
#include "hud/HudCoins.h"
#include "hud/IActualizarPoderes.h"

namespace Juego1 {

void PagosRecompensas::RecompensaCoins() {
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    wallet->Data1().SumarCoins(_cantidadRecompensa);
    // The balance changes first so the refreshed label shows the new total; without a HUD the
    // payment and its sound still happen.
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    AudioManagerSO::AudiosUI(2);
}

void PagosRecompensas::RecompensaDiamantes() {
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (!wallet) return;
    wallet->Data1().SumarDiamantes(_cantidadRecompensa);
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionDiamantes();
    }
    AudioManagerSO::AudiosUI(2);
}

void PagosRecompensas::RecompensaPack(int index) {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso) return;
    std::vector<int>& poderes = progreso->Data2().CantidadPoderes();
    // An index outside the power list of the current game pays nothing and makes no sound.
    if (index < 0 || index >= static_cast<int>(poderes.size())) return;
    Sumar(poderes[static_cast<std::size_t>(index)], _cantidadRecompensa);
    if (_menuUIPoderesJuegosSO) _menuUIPoderesJuegosSO->ActualizarTextos(index);
    AudioManagerSO::AudiosUI(3);
}

void PagosRecompensas::Pagar(const EventosRecompensas& tipo, int cantidad) {
    _cantidadRecompensa = cantidad;
    // Each callback pays the full amount: a type listing RecompensaCoins and RecompensaPack with
    // argument 2, paid with 5, gives 5 coins and 5 of power 2.
    for (const LlamadaRecompensa& llamada : tipo.eventosRecompensas) {
        switch (llamada.operacion) {
            case OperacionRecompensa::RecompensaCoins:
                RecompensaCoins();
                break;
            case OperacionRecompensa::RecompensaDiamantes:
                RecompensaDiamantes();
                break;
            case OperacionRecompensa::RecompensaPack:
                RecompensaPack(llamada.argumento);
                break;
        }
    }
}

}  // namespace Juego1
