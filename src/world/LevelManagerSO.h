#pragma once
// The level catalogue of one game: every level in play order and the scenery of each map. One per game,
// owned by the content registry for the whole run; scenes and the save record hold pointers to it.

#include <string>
#include <vector>

#include "economy/IEnemigosDelNivel.h"
#include "world/FondosSpritesSO.h"
#include "world/NivelesSo.h"
#include "world/PerfilTerreno.h"

namespace Juego1 {

struct LevelManagerSO : IEnemigosDelNivel {
    static constexpr int kNivelesPorMapa = 42;

    // Index of the current level in the current game's nivelesSo; one value shared by both games.
    static inline int nivel = 0;
    // A level from outside the content (a player's own, a level file) is played from the slot after the
    // shipped levels, on the scenery of map mapaNivelPropio. The records are sized by the shipped
    // levels, so nothing of that slot is ever stored. -1: no such level.
    static inline int nivelPropio = -1;
    static inline int juegoNivelPropio = 0;  // 0 or 1, as TipoDeJuego numbers the games
    static inline int mapaNivelPropio = 0;
    // The id in my levels of the level in that slot, whose best score a win keeps with it; empty for a
    // level that is not one of my levels (a file from elsewhere, the editor's unsaved level).
    static inline std::string idNivelPropio;

    // One per map: the profile of the environment's decorative ground. Points into the registry.
    std::vector<const PerfilTerreno*> terrainShapes;
    std::vector<FondosSpritesSO> fondosSpritesSO;  // one per map
    // Every level in play order. A game's last map may hold fewer than kNivelesPorMapa levels.
    std::vector<NivelesSo> nivelesSo;
    // How many of nivelesSo are the content's own once a level from outside has been put after them.
    int nivelesDelContenido = -1;

    // The map a level belongs to.
    static constexpr int MapaDeNivel(int indiceNivel) { return indiceNivel / kNivelesPorMapa; }
    // Whether the current level of game `juego` (0 or 1) is the level from outside the content.
    static bool EsNivelPropio(int juego) { return nivel == nivelPropio && juego == juegoNivelPropio; }
    // The map whose scenery the current level of game `juego` stands on.
    static int MapaDeNivelActual(int juego) {
        return EsNivelPropio(juego) ? mapaNivelPropio : MapaDeNivel(nivel);
    }

    int EnemigosDelNivel() const override {
        if (nivel < 0 || nivel >= static_cast<int>(nivelesSo.size())) return 0;
        return static_cast<int>(nivelesSo[static_cast<size_t>(nivel)].posicionesEnemigos.size());
    }
};

}  // namespace Juego1
