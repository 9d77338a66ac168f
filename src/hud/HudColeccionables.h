#pragma once
// The collectible counter: which of the current level's collectibles are picked up, starting from those
// the level record already holds. When the level is won (Victoria) it merges the new pickups into the
// record (in memory; Guardar writes them) and, the first time a win completes the level's set, pays one
// diamond; on the confirmed win (ButtonNext) the panel slides in with the count and the diamond flies to
// the wallet bar. A restart or a new level forgets the pickups of the interrupted attempt. Listed for
// Next, IReset, Victoria and ButtonNext.

#include <functional>
#include <vector>

#include "core/IListener.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Juego1 {

class HudCoinsSO;

class HudColeccionables : public engine::Component,
                          public EventosIListener::IListenerNext,
                          public EventosIListener::IListenerReset,
                          public EventosIListener::IListenerVictoria,
                          public EventosIListener::IListenerButtonNext {
  public:
    engine::RectTransform* _hudColeccionables = nullptr;  // the panel; parent of the flying diamonds
    engine::Image* _imagenDiamantes = nullptr;            // where the flying diamond lands
    engine::Text* _textoCantidadColeccionables = nullptr;
    bool _activarHudCoinsSO = true;
    HudCoinsSO* _hudCoinsSo = nullptr;  // authored asset; outlives the scene
    std::vector<bool> _coleccionables;  // collectible j of the current level is picked up
    bool _guardarColeccionables = false;

    void Start() override;
    void Next() override { Cargar(); }
    void IReset() override { Cargar(); }
    void Victoria() override;
    void ButtonNext() override;

    // Collectible `index` of the current level is picked up (its index in posicionesObjectosExtras).
    void Coleccionables(int index);
    // Unlocks the next level, stores the pickups and writes the level record.
    void Guardar();

    static constexpr float kXEspera = 140.f;  // the panel's waiting place, off the right edge
    static constexpr float kXVisible = -140.f;
    static constexpr float kDuracionPanel = 0.3f;
    static constexpr float kDuracionDiamante = 0.5f;

  private:
    void Cargar();
    void MostrarDiamante();

    int _recogidos = 0, _total = 0;  // the set the last win completed, until it is shown
    bool _diamantePagado = false;
};

}  // namespace Juego1
