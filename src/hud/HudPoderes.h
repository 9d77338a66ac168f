#pragma once
// The in-game powers bar: three power buttons with the owned counts, which spend one power and apply it
// to the character in the slingshot or to the slingshot, and a fourth button that opens the powers shop
// inside the level with play paused. The bar slides in while a character sits in the slingshot.
// A game-scene component; listed for IStart, Next, IReset and ButtonNext.

#include <array>
#include <functional>

#include "core/EstadoPartida.h"
#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "hud/IAplicarPoderes.h"
#include "world/IPoderesActivos.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Juego1 {

class MenuUIPoderesJuegosSO;

class HudPoderes : public engine::Component,
                   public IPoderesActivos,
                   public EventosIListener::IListenerStart,
                   public EventosIListener::IListenerNext,
                   public EventosIListener::IListenerReset,
                   public EventosIListener::IListenerButtonNext {
  public:
    // Power i is active now: 0 the aiming laser, 1 the big character, 2 low gravity.
    std::array<bool, 3> poderesActivados{};
    // The HUD's parts the bar uses, handed over by ConectarHudJuego; each is optional (what it is for
    // is skipped without it), so none is checked.
    struct Partes {
        std::array<engine::Button*, 3> botonesPoder{};        // by power index
        std::array<engine::Text*, 3> textoCantidadPoderes{};  // owned counts, by power index
        engine::Button* botonTiendaPoderes = nullptr;         // opens the shop
        engine::RectTransform* hudPoderes = nullptr;  // the bar; its authored position is the hidden one
        engine::GameObject* tienda = nullptr;         // the shop is built into it; shown while open
        engine::GameObject* hudCoins = nullptr;       // the wallet, shown with the shop
        engine::GameObject* hud = nullptr;            // hidden while the shop is open
        engine::GameObject* hudBotones = nullptr;     // hidden while the shop is open
        engine::GameObject* hudArriba =
            nullptr;  // score and enemy counter: the wallet bar takes the top then
    };
    // Takes the HUD's parts before IStart.
    void Armar(const Partes& partes) { _partes = partes; }
    const Partes& PartesArmadas() const { return _partes; }
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;  // authored asset; builds the shop
    IAplicarPoderes* _personajes = nullptr;  // authored asset: the character queue, which applies the powers
    engine::Tween _tweenHudPoderes;          // the bar's slide in (id 8)

    void Awake() override {
        EstadoPartida::Actual().hudPoderes = this;
        EstadoPartida::Actual().poderesActivos = this;
    }
    void OnDestroy() override;

    // The shop built, the buttons bound and showing the counts, every flag and button off, the slide built.
    void IStart() override;
    void Next() override;
    void IReset() override;
    void ButtonNext() override;

    // Power button i is interactable exactly when `activar` and power i is not active.
    void ActivarDesactivarBotonesPoderes(bool activar);
    // Buttons on and the bar slides in; nothing once the level has ended (won or lost).
    void HudPoderesAnimacionArriba();
    // The level ended: the bar slides away with the HUD and stays away until the next level or a
    // restart, so it never covers the end-of-level buttons.
    void FinNivel();
    // Buttons off and the bar slides away.
    void HudPoderesAnimacionAbajo();

    // Button handlers. A power with none owned, or already active, is ignored.
    void BotonAccionPoder(int index);
    void BotonTiendaPoderes();
    void BotonSalir();
    // The in-level shop is open (play paused under it).
    bool TiendaAbierta() const;
    bool PoderActivo(int index) const override {
        return index >= 0 && index < static_cast<int>(poderesActivados.size()) &&
               poderesActivados[static_cast<size_t>(index)];
    }

  private:
    Partes _partes;
    bool _finNivel = false;
    void Resetear();
    void ActivarPoderes(int index);
    void MostrarCantidades();
    void AbrirTienda(bool abrir);
};

}  // namespace Juego1
