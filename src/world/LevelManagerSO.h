#pragma once
// The level catalogue of one game: every level in play order and the scenery of each map. One per game,
// owned by the content registry for the whole run; scenes and the save record hold pointers to it.

#include <string>
#include <vector>

#include "core/EstadoPartida.h"
#include "economy/IEnemigosDelNivel.h"
#include "world/FondosSpritesSO.h"
#include "world/ListaNiveles.h"
#include "world/NivelesSo.h"
#include "world/PerfilTerreno.h"

namespace Juego1 {

struct LevelManagerSO : IEnemigosDelNivel {
    static constexpr int kNivelesPorMapa = 42;

    // The current level's index in the current game's nivelesSo, and the level from outside the
    // content played after the shipped ones, are EstadoPartida's nivel and nivelPropio.

    // One per map: the profile of the environment's decorative ground. Points into the registry.
    std::vector<const PerfilTerreno*> terrainShapes;
    std::vector<FondosSpritesSO> fondosSpritesSO;  // one per map
    // Every level in play order, the content's own read on first use. A game's last map may hold fewer
    // than kNivelesPorMapa levels.
    ListaNiveles nivelesSo;
    // How many of nivelesSo are the content's own once a level from outside has been put after them.
    int nivelesDelContenido = -1;

    // The map a level belongs to.
    static constexpr int MapaDeNivel(int indiceNivel) { return indiceNivel / kNivelesPorMapa; }
    // Whether the current level of game `juego` (0 or 1) is the level from outside the content.
    static bool EsNivelPropio(int juego) {
        return EstadoPartida::Actual().nivel == EstadoPartida::Actual().nivelPropio &&
               juego == EstadoPartida::Actual().juegoNivelPropio;
    }
    // The map whose scenery the current level of game `juego` stands on.
    static int MapaDeNivelActual(int juego) {
        return EsNivelPropio(juego) ? EstadoPartida::Actual().mapaNivelPropio
                                    : MapaDeNivel(EstadoPartida::Actual().nivel);
    }

    int EnemigosDelNivel() const override {
        if (EstadoPartida::Actual().nivel < 0 ||
            EstadoPartida::Actual().nivel >= static_cast<int>(nivelesSo.size()))
            return 0;
        return static_cast<int>(
            nivelesSo[static_cast<size_t>(EstadoPartida::Actual().nivel)].posicionesEnemigos.size());
    }
};

}  // namespace Juego1
