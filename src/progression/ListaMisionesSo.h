#pragma once
// One mission: a requirement, the goal amount and the reward.

#include <string>

#include "progression/Cantidades.h"

namespace Juego1 {

struct ListaMisionesSo {
    int _tipoDeRecompensa = 0;  // index into MisionesSo::eventosRecompensas
    Cantidades _cantidadRecompensa = Cantidades::x1;
    int _tipoDeMision = 0;  // index into MisionesSo::misionesRequisitos
    Cantidades _cantidadAlcanzar = Cantidades::x1;
    std::string textoRequisito;
    int indexOrder = 0;  // computed at run time: the mission shown at this list position

    int TipoDeRecompensas() const { return _tipoDeRecompensa; }
    Cantidades CantidadRecompensa() const { return _cantidadRecompensa; }
    int TipoDeMisiones() const { return _tipoDeMision; }
    Cantidades CantidadAlcanzar() const { return _cantidadAlcanzar; }
};

}  // namespace Juego1
