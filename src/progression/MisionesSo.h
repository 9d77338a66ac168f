#pragma once
// A game's missions: the requirements counted during play, the missions over them and their reward
// types (authored lists, owned by the content registry), and the tallies of the level being played.
//
// In the game scene it follows the lifecycle: IStart opens the tallies, each report of a counted thing
// (MisionSumar) adds one, Victoria (the level is won) adds them to the stored progress and writes the
// progress record, IReset zeroes them (a lost or restarted attempt counts nothing), Clear closes them
// (reports outside a level count nothing). Both games' assets may be listed for the one game scene:
// an asset answers the phases only while its game is the one being played.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "progression/EventosRecompensas.h"
#include "progression/ListaMisionesSo.h"
#include "progression/MisionesRequisitos.h"
#include "progression/PagosRecompensas.h"
#include "world/IMisionSumar.h"

namespace Juego1 {

struct Quest;

class MisionesSo : public engine::Asset,
                   public PagosRecompensas,
                   public IMisionSumar,
                   public EventosIListener::IListenerStart,
                   public EventosIListener::IListenerReset,
                   public EventosIListener::IListenerClear,
                   public EventosIListener::IListenerVictoria {
  public:
    std::vector<ListaMisionesSo> listaMisionesSo;
    std::vector<EventosRecompensas> eventosRecompensas;
    std::vector<MisionesRequisitos> misionesRequisitos;
    std::vector<int> _datos;    // tallies of the level being played, one per requirement
    int _cantidadMaxima = 250;  // cap of stored progress: the largest amount
    int _length = 0;            // number of requirements; 0 outside the game scene
    int _juegoIndex = 0;        // authored: the game (TipoDeJuego index) these missions belong to

    // One occurrence for requirement `index`, counted only when index < _length and id is that
    // requirement's id.
    void MisionSumar(int index, int id) override;
    // One occurrence for requirement `index`, without the identity check.
    void MisionSumar(int index);

    void IStart() override;
    void IReset() override;
    void Clear() override;
    // The level was won: progress of every requirement += its tally, capped at _cantidadMaxima; then
    // the progress record is written. The tallies stay as they are.
    void Victoria() override;

    // Pays mission `index`'s reward through its type's callbacks (nothing for an index out of range).
    void ObtenerRecompensa(int index);
    // Clears every claim and all progress of the current game and writes the record.
    void Resetear();

    // The current game's mission record, when it is loaded and sized for these missions' lists.
    static Quest* QuestActual();
    // Mission `m`'s requirement progress clamped to 0 .. its goal, and whether it reached the goal.
    int Progreso(const Quest& q, int m) const;
    bool Completa(const Quest& q, int m) const;
    // Unclaimed missions whose requirement reached their goal.
    int CantidadAReclamar(const Quest& q) const;
    // Display order: complete and claimed missions first (key 251), then the others by progress,
    // largest first; sets indexOrder of list position j to the mission shown there.
    void OrdenarIndexArrayMisiones(const Quest& q);

  private:
    bool DelJuegoActual() const;
};

}  // namespace Juego1
