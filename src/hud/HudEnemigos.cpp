#include "hud/HudEnemigos.h"

#include <algorithm>
#include <string>

#include "core/EstadoPartida.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/LevelManagerSO.h"
#include "world/TiposDeEnemigosSo.h"

namespace Juego1 {

void HudEnemigos::Start() {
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
    const int nivel = EstadoPartida::Actual().nivel;
    std::vector<int>& tipos = _tipos;
    tipos.clear();
    if (catalogo && nivel >= 0 && nivel < static_cast<int>(catalogo->nivelesSo.size()))
        for (const PosicionesEnemigos& e :
             catalogo->nivelesSo[static_cast<std::size_t>(nivel)].posicionesEnemigos)
            tipos.push_back(e.tipoDeEnemigo);
    _cantidadRestantesEnemigos = static_cast<int>(tipos.size());
    Mostrar();
    MostrarTipo(tipos);
}

void HudEnemigos::MostrarTipo(const std::vector<int>& tipos) {
    if (!_tiposDeEnemigos || tipos.empty()) return;
    int mejor = tipos.front(), veces = 0;
    for (int t : tipos) {
        const int n = static_cast<int>(std::count(tipos.begin(), tipos.end(), t));
        if (n > veces) mejor = t, veces = n;
    }
    if (mejor < 0 || mejor >= static_cast<int>(_tiposDeEnemigos->size())) return;
    const TiposDeEnemigosSo* tipo = (*_tiposDeEnemigos)[static_cast<std::size_t>(mejor)];
    if (!tipo) return;
    if (_imagenEnemigo && tipo->spriteEnemigos.size() > 0) _imagenEnemigo->SetSprite(tipo->spriteEnemigos[0]);
    if (_imagenOjosEnemigo && tipo->spriteEnemigos.size() > 1)
        _imagenOjosEnemigo->SetSprite(tipo->spriteEnemigos[1]);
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
