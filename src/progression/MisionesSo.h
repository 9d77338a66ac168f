#pragma once
// A game's missions: the requirements counted during play, the missions over them and their reward
// types. Authored lists; owned by the content registry.

#include <vector>

#include "engine/core/Asset.h"
#include "progression/EventosRecompensas.h"
#include "progression/ListaMisionesSo.h"
#include "progression/MisionesRequisitos.h"
#include "world/IMisionSumar.h"

namespace Juego1 {

class MisionesSo : public engine::Asset, public IMisionSumar {
  public:
    // One occurrence for requirement `index` of the level being played, when `index` is below _length
    // and `id` is that requirement's id. Block, balloon and tank types report here.
    void MisionSumar(int index, int id) override;

    std::vector<ListaMisionesSo> listaMisionesSo;
    std::vector<EventosRecompensas> eventosRecompensas;
    std::vector<MisionesRequisitos> misionesRequisitos;
    int _cantidadRecompensa = 0;
    std::vector<int> _datos;    // tallies of the level being played, one per requirement
    int _cantidadMaxima = 250;  // cap of stored progress: the largest amount
    int _length = 0;            // number of requirements; 0 outside the game scene
};

}  // namespace Juego1
