#include "hud/HudCoinsSO.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoPartida.h"
#include "economy/BandasScore.h"
#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "hud/HudCoins.h"

namespace Juego1 {

namespace {

void Crear(const engine::Template& prefap, const std::vector<engine::Vec2>& posiciones,
           engine::RectTransform* parent, bool detras, engine::SceneRefList<engine::RectTransform>& out) {
    out.clear();
    for (engine::Vec2 posicion : posiciones) {
        engine::GameObject& icono = prefap(&parent->gameObject());
        engine::RectTransform* rect = icono.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition(posicion);
        if (detras)
            icono.transform().SetAsFirstSibling();
        else
            icono.transform().SetAsLastSibling();
        icono.SetActive(false);
        out.push_back(rect);
    }
}

void Resetear(const engine::SceneRefList<engine::RectTransform>& iconos,
              const std::vector<engine::Vec2>& posiciones) {
    for (size_t i = 0; i < iconos.size(); ++i) {
        engine::RectTransform* icono = iconos[i];
        if (!icono) continue;  // its scene is gone
        icono->gameObject().SetActive(false);
        if (i < posiciones.size()) icono->SetAnchoredPosition(posiciones[i]);
    }
}

}  // namespace

engine::Vec2 AnchoredEnPantalla(const engine::RectTransform& rect, engine::Vec2 pantalla) {
    const engine::Transform* padre = rect.transform().Parent();
    const engine::RectTransform* rectPadre =
        padre ? padre->Owner().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 local;
    if (!rectPadre || !rectPadre->ScreenToLocal(pantalla, local)) return rect.AnchoredPosition();
    const engine::Rect r = rectPadre->LocalRect();
    const engine::Vec2 a = rect.AnchorMin(), b = rect.AnchorMax();
    const engine::Vec2 ancla{r.x + r.width * (a.x + (b.x - a.x) * rect.Pivot().x),
                             r.y + r.height * (a.y + (b.y - a.y) * rect.Pivot().y)};
    return local - ancla;
}

namespace {

engine::RectTransform* En(const engine::SceneRefList<engine::RectTransform>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void HudCoinsSO::InitCoins(engine::RectTransform* parent) {
    if (!parent || _posicionesCoins.empty() || !_activateCoins || !_prefapCoin) return;
    Crear(_prefapCoin, _posicionesCoins, parent, true, _coinsRect);
}

void HudCoinsSO::InitDiamantes(engine::RectTransform* parent) {
    if (!parent || _posicionesDiamantes.empty() || !_activateDiamantes || !_prefapDiamante) return;
    Crear(_prefapDiamante, _posicionesDiamantes, parent, false, _diamantesRect);
}

void HudCoinsSO::CoinsRectEstrellas(engine::Transform* posicion) {
    if (!_activateCoins || !posicion) return;
    const engine::RectTransform* destino = posicion->Owner().GetComponent<engine::RectTransform>();
    const int n = BandasScore::Coins(ScoreSO::Score());
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* coin = En(_coinsRect, i);
        if (!coin) continue;
        coin->gameObject().SetActive(true);
        const engine::Vec2 hasta =
            destino ? AnchoredEnPantalla(*coin, destino->ScreenCenter()) : coin->AnchoredPosition();
        engine::TweenAnchorPos(*coin, hasta, kDuracionVuelo)
            .SetEase(engine::Ease::Linear)
            .SetDelay(kPasoVuelo * static_cast<float>(i + 1))
            .OnComplete([this, i] { Aterrizar(i); });
    }
}

void HudCoinsSO::Aterrizar(int i) {
    if (engine::RectTransform* coin = En(_coinsRect, i)) coin->gameObject().SetActive(false);
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) hud->MonedaAterrizada();
    AudioManagerSO::AudiosUI(SonidoUI::kMonedas);
}

void HudCoinsSO::ResetearCoinsRect() {
    Resetear(_coinsRect, _posicionesCoins);
}
void HudCoinsSO::ResetearDiamantesRect() {
    Resetear(_diamantesRect, _posicionesDiamantes);
}
engine::RectTransform* HudCoinsSO::GetCoinsRect(int i) const {
    return En(_coinsRect, i);
}
engine::RectTransform* HudCoinsSO::GetDiamanteRect(int i) const {
    return En(_diamantesRect, i);
}

void HudCoinsSO::Clear() {
    _coinsRect = {};
    _diamantesRect = {};
}

}  // namespace Juego1
