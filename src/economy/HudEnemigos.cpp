/*
 * Keeps the number in the enemy label. Contar takes it from the current level's list of enemy
 * positions, RestarEnemigos lowers it, and both finish in Mostrar, which writes the text.
 */
#include "economy/HudEnemigos.h"

#include <string>

#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

void HudEnemigos::Start() {
    // Two yoyo loops make one pulse, out to 1.2 and back. With auto-kill off the paused tween
    // outlives its end, so RestarEnemigos can restart the same one.
    if (_textoCantidadEnemigos)
        _tweenEnemigosTextos = engine::Tweens::Scale(_textoCantidadEnemigos->transform(), 1.2f, 0.1f)
                                   .SetLoops(2, engine::LoopType::Yoyo)
                                   .SetId(kIdTweenEnemigos)
                                   .SetAutoKill(false)
                                   .Pause();
    Contar();
}

void HudEnemigos::Contar() {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = LevelManagerSO::nivel;
    // No record, or a level index outside the catalogue, gives a count of 0.
    _cantidadRestantesEnemigos =
        catalogo && nivel >= 0 && nivel < static_cast<int>(catalogo->nivelesSo.size())
            ? static_cast<int>(catalogo->nivelesSo[static_cast<std::size_t>(nivel)].posicionesEnemigos.size())
            : 0;
    Mostrar();
}

void HudEnemigos::RestarEnemigos() {
    _cantidadRestantesEnemigos -= 1;
    Mostrar();
    _tweenEnemigosTextos.Restart();
}

void HudEnemigos::Mostrar() {
    if (_textoCantidadEnemigos) _textoCantidadEnemigos->SetText(std::to_string(_cantidadRestantesEnemigos));
}

}  // namespace Juego1
