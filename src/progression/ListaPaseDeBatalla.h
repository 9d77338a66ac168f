#pragma once
// One reward of a battle-pass track: which reward type and how much.

#include "progression/Cantidades.h"

namespace Juego1 {

struct ListaPaseDeBatalla {
    int _tipoDeRecompensa = 0;  // index into PaseDeBatallaSo::eventosRecompensas
    Cantidades _cantidad = Cantidades::x1;

    int TipoDeRecompensas() const { return _tipoDeRecompensa; }
    Cantidades Cantidad() const { return _cantidad; }
};

}  // namespace Juego1
