#pragma once
// The flying coin and diamond icons of the wallet bar: made once per scene under the bar's parent, flown
// to the bar's icons at a win (coins) or a completed collectible set (diamonds, Part of the collectible
// counter). A data asset; it forgets the icons when the scene is cleared. Listed for Clear.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Juego1 {

// The anchored position that puts `rect`'s pivot on a screen point (UI elements are placed by anchors,
// not by their transform's position): where a flying icon must go to land on another element.
engine::Vec2 AnchoredEnPantalla(const engine::RectTransform& rect, engine::Vec2 pantalla);

class HudCoinsSO : public engine::Asset, public EventosIListener::IListenerClear {
  public:
    bool _activateCoins = true;
    engine::Template _prefapCoin;                // one flying coin: a UI image with a RectTransform
    std::vector<engine::Vec2> _posicionesCoins;  // anchored start positions, one per coin (6 for 3 stars)
    engine::SceneRefList<engine::RectTransform> _coinsRect;  // made for the current scene, in position order
    bool _activateDiamantes = true;
    engine::Template _prefapDiamante;
    std::vector<engine::Vec2> _posicionesDiamantes;
    engine::SceneRefList<engine::RectTransform> _diamantesRect;

    bool ActivateCoins() const { return _activateCoins; }
    bool ActivateDiamantes() const { return _activateDiamantes; }

    // One hidden coin per position under `parent`, drawn behind its siblings. Nothing when there are no
    // positions or coins are off. The icons belong to the scene.
    void InitCoins(engine::RectTransform* parent);
    // The same for diamonds, drawn in front of their siblings.
    void InitDiamantes(engine::RectTransform* parent);
    // The picture of the win payout: 1, 3 or 6 coins by the score bands fly to `posicion` (a UI
    // element's transform); each landing shows one more coin on the counter, with a pulse and UI sound 2.
    // The coins themselves were paid when the win was settled (HudCoins::PagarVictoria).
    void CoinsRectEstrellas(engine::Transform* posicion);
    // Every flying icon hidden and back on its start position.
    void ResetearCoinsRect();
    void ResetearDiamantesRect();
    // The i-th icon, nullptr out of range.
    engine::RectTransform* GetCoinsRect(int i) const;
    engine::RectTransform* GetDiamanteRect(int i) const;
    // Forgets both sets of icons (they die with their scene).
    void Clear() override;

    static constexpr float kDuracionVuelo = 0.5f;
    static constexpr float kPasoVuelo = 0.1f;

  private:
    void Aterrizar(int i);
};

}  // namespace Juego1
