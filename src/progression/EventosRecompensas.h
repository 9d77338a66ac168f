#pragma once
// One reward type of the battle pass or the missions: its name, the sprite shown in a reward box and
// the authored list of payments run to pay it. A payment names one of the paying asset's operations
// (RecompensaCoins, RecompensaDiamantes, RecompensaPack with a power index); the asset that pays binds
// them to itself when it runs them.

#include <string>
#include <vector>

namespace Juego1 {

enum class OperacionRecompensa { RecompensaCoins, RecompensaDiamantes, RecompensaPack };

struct LlamadaRecompensa {
    OperacionRecompensa operacion = OperacionRecompensa::RecompensaCoins;
    int argumento = 0;  // the power index of RecompensaPack
};

struct EventosRecompensas {
    std::string nombreRecompensa;
    std::string spriteRecompensa;
    std::vector<LlamadaRecompensa> eventosRecompensas;
};

}  // namespace Juego1
