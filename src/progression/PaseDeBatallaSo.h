#pragma once
// A game's battle pass: the free and premium reward tracks (one reward per pass level) and the reward
// types that pay them. Authored; owned by the content registry.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "progression/EventosRecompensas.h"
#include "progression/ListaPaseDeBatalla.h"

namespace Juego1 {

class PaseDeBatallaSo : public engine::Asset {
  public:
    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaGratis;    // its length is the top pass level
    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaComprada;  // at least as long as the free track
    std::vector<std::string> tiposDeRecompensas;                 // names for the authoring tools only
    std::vector<EventosRecompensas> eventosRecompensas;
    int _cantidadRecompensa = 0;  // amount of the reward being paid
};

}  // namespace Juego1
