#include "hud/HudColeccionables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/EstadoPartida.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "hud/HudCoins.h"
#include "hud/HudCoinsSO.h"
#include "world/LevelManagerSO.h"
#include "world/NivelesSo.h"

namespace Juego1 {

namespace {

// The current level's stored collectible flags, or null when the game keeps none for it.
std::vector<bool>* Guardados() {
    Datos3Juegos* registro = DatosSO::Datos3Juegos();
    if (!registro || !registro->Data3().listaColeccionables) return nullptr;
    auto& lista = *registro->Data3().listaColeccionables;
    const int nivel = EstadoPartida::Actual().nivel;
    if (nivel < 0 || nivel >= static_cast<int>(lista.size())) return nullptr;
    return &lista[static_cast<std::size_t>(nivel)].coleccionables;
}

}  // namespace

void HudColeccionables::Start() {
    _coleccionables.assign(kMaxColeccionablesPorNivel, false);
    if (_activarHudCoinsSO && _hudCoinsSo) _hudCoinsSo->InitDiamantes(_hudColeccionables);
    Cargar();
}

void HudColeccionables::Cargar() {
    if (const std::vector<bool>* guardados = Guardados()) {
        const std::size_t n = std::min(guardados->size(), _coleccionables.size());
        for (std::size_t j = 0; j < n; ++j) _coleccionables[j] = (*guardados)[j];
    }
    if (_hudColeccionables) _hudColeccionables->SetAnchoredPositionX(kXEspera);
}

void HudColeccionables::Coleccionables(int index) {
    if (index < 0 || index >= static_cast<int>(_coleccionables.size())) return;
    _coleccionables[static_cast<std::size_t>(index)] = true;
    if (EstadoPartida::Actual().alRecoger) EstadoPartida::Actual().alRecoger(index);
}

void HudColeccionables::Victoria() {
    _diamantePagado = false;
    std::vector<bool>* guardados = Guardados();
    const std::size_t k = guardados ? guardados->size() : 0;
    bool todos = true;
    for (std::size_t j = 0; j < k; ++j) todos = todos && (*guardados)[j];
    if (todos) {
        _guardarColeccionables = false;
        return;
    }
    _guardarColeccionables = true;
    int n = 0;
    for (std::size_t j = 0; j < k && j < _coleccionables.size(); ++j) {
        if (!_coleccionables[j]) continue;
        ++n;
        (*guardados)[j] = true;
    }
    if (n < static_cast<int>(k)) return;
    if (Datos1Juegos* wallet = DatosSO::Datos1Juegos()) wallet->Data1().SumarDiamantes(1);
    _diamantePagado = true;
    _recogidos = n;
    _total = static_cast<int>(k);
}

void HudColeccionables::ButtonNext() {
    if (std::exchange(_diamantePagado, false)) MostrarDiamante();
}

void HudColeccionables::MostrarDiamante() {
    if (_textoCantidadColeccionables)
        _textoCantidadColeccionables->SetText(std::to_string(_recogidos) + "/" + std::to_string(_total));
    if (!_hudColeccionables || !_hudCoinsSo) return;
    engine::RectTransform* diamante = _hudCoinsSo->GetDiamanteRect(0);
    const engine::RectTransform* destino =
        _imagenDiamantes ? _imagenDiamantes->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const bool vuela = diamante && destino;
    if (diamante) diamante->gameObject().SetActive(true);
    // The counter shows the diamond when it lands, not while it is on its way.
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins; hud && vuela) hud->DiamanteEnVuelo();
    engine::TweenAnchorPosX(*_hudColeccionables, kXVisible, kDuracionPanel)
        .OnComplete([this, diamante, destino] {
            if (!diamante || !destino) return;
            const engine::Vec2 hasta = AnchoredEnPantalla(*diamante, destino->ScreenCenter());
            engine::TweenAnchorPos(*diamante, hasta, kDuracionDiamante).OnComplete([this] {
                _hudCoinsSo->ResetearDiamantesRect();
                if (HudCoins* hud = EstadoPartida::Actual().hudCoins) hud->DiamanteAterrizado();
            });
        });
}

void HudColeccionables::Guardar() {
    DatosSO::GuardarDatos3(_coleccionables);
}

}  // namespace Juego1
