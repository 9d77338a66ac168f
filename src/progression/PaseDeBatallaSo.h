#pragma once
// A game's battle pass: the free and premium reward tracks (one reward per pass level) and the reward
// types that pay them. Authored; owned by the content registry. The pass state itself (level,
// experience, claimed flags) lives in the game's progress record.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "progression/EventosRecompensas.h"
#include "progression/ListaPaseDeBatalla.h"
#include "progression/PagosRecompensas.h"

namespace Juego1 {

class Data2;

class PaseDeBatallaSo : public engine::Asset, public PagosRecompensas {
  public:
    static constexpr int kExperienciaNivel = 200;  // experience that makes one pass level

    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaGratis;    // its length is the top pass level
    std::vector<ListaPaseDeBatalla> listaPaseDeBatallaComprada;  // at least as long as the free track
    std::vector<std::string> tiposDeRecompensas;                 // names for the authoring tools only
    std::vector<EventosRecompensas> eventosRecompensas;

    // Pay the reward at `index` of the free / premium track (nothing for an index out of range).
    void ObtenerRecompensaPaseGratis(int index);
    void ObtenerRecompensaPasePago(int index);

    // The top pass level: the free track's length.
    int NivelMaximo() const { return static_cast<int>(listaPaseDeBatallaGratis.size()); }
    // Rewards waiting: unclaimed flags of both tracks among the reached levels 1 .. Nivel.
    int CantidadAReclamar(const Data2& progreso) const;

    // What one won level does to the pass: `gain` experience on top of `exp`, a level per 200 up to
    // `nivelMaximo`; experience left over at the top stays. Nothing happens at or above the top.
    struct Subida {
        int nivel = 1;
        int exp = 0;
        int niveles = 0;  // levels gained
    };
    static Subida SumarExperiencia(int nivel, int exp, int gain, int nivelMaximo);

  private:
    void Obtener(const std::vector<ListaPaseDeBatalla>& pista, int index);
};

}  // namespace Juego1
