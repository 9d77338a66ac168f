/*
 * Binds the coin shop's buttons in Start and trades diamonds for coins through fixed offers, where
 * one index picks the button, the coins and the price. _diamantesVistos holds the balance the
 * offers were last coloured for; Update compares it with the wallet and recolours them when it
 * differs. A purchase changes the wallet inside a save transaction and touches the HUD only once
 * that is confirmed.
 */
#include "menus/UIMenuTiendaShop.h"

#include "ads/AdsSo.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "economy/DatosSO.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/HudCoins.h"

namespace Juego1 {
void UIMenuTiendaShop::Start() {
    for (engine::Button* b : {_botonComprarCoins, _botonMonedas})
        if (b) b->onClick.AddListener([this] { AbrirTienda(); });
    if (_botonRecompensa)
        _botonRecompensa->onClick.AddListener([] {
            // The adverts object is looked up at each press, so it need not exist yet when the
            // button is bound.
            if (EstadoPartida::Actual().adsSo) EstadoPartida::Actual().adsSo->MostrarReward();
        });
    if (_botonAtras) _botonAtras->onClick.AddListener([this] { BotonAtras(); });
    for (int i = 0; i < static_cast<int>(_botonesOfertas.size()); ++i)
        if (engine::Button* b = _botonesOfertas[static_cast<std::size_t>(i)])
            b->onClick.AddListener([this, i] { ComprarCoins(i); });
}

void UIMenuTiendaShop::Update() {
    // The advert pays out while the shop is open: the greyed offers follow the wallet, whoever changed it.
    const Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    // _diamantesVistos starts at -1, which differs from any balance of zero or more, so the first
    // check with a wallet colours the offers.
    if (wallet && wallet->Data1().Diamantes() != _diamantesVistos) Grises();
}

void UIMenuTiendaShop::Grises() {
    const Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    // Without a wallet the balance counts as 0, which greys every offer.
    _diamantesVistos = wallet ? wallet->Data1().Diamantes() : 0;
    for (std::size_t i = 0; i < _botonesOfertas.size(); ++i) {
        engine::Button* b = _botonesOfertas[i];
        if (!b || !b->TargetGraphic()) continue;
        // With 150 diamonds the offers priced 50, 100 and 150 keep the normal colour, and those
        // from 250 up turn grey.
        b->TargetGraphic()->SetColor(_diamantesVistos >= _preciosCoinsDiamantes[i] ? _colorNormal
                                                                                   : _colorGris);
    }
}

void UIMenuTiendaShop::AbrirTienda() {
    Mostrar(_tiendaCambioCoins, true);
    if (_botonMonedas) _botonMonedas->SetInteractable(false);
    if (_imageMoneda) _imageMoneda->SetColor(_colorGris);
    Mostrar(_menuPrincipal, false);
    Mostrar(_menuOpciones, false);
    for (engine::GameObject* o : _otrasPantallas) Mostrar(o, false);
    Mostrar(_tiendaMonedas, true);
    Grises();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuTiendaShop::ComprarCoins(int index) {
    if (index < 0 || index >= static_cast<int>(_precioCoins.size())) return;
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    const auto i = static_cast<std::size_t>(index);
    // Greyed buttons can still be pressed, so the price is checked here as well. Offer 2 with 160
    // diamonds adds 500 coins and leaves 10 diamonds.
    if (!wallet || wallet->Data1().Diamantes() < _preciosCoinsDiamantes[i]) return;
    {
        // Opened before the wallet changes so that both amounts and the save stand or fall
        // together. The block ends its life before the HUD reads the wallet.
        TransaccionGuardado cambio;
        wallet->Data1().SumarCoins(_precioCoins[i]);
        wallet->Data1().SumarDiamantes(-_preciosCoinsDiamantes[i]);
        DatosSO::GuardarDatos1();
        if (!cambio.Confirmar()) return;  // undone: the wallet shows what is on disk
    }
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
        hud->AnimacionDiamantes();
    }
    // Also records the new balance, so the next Update finds nothing to recolour.
    Grises();
    AudioManagerSO::AudiosUI(3);
}

void UIMenuTiendaShop::BotonAtras() {
    Mostrar(_tiendaMonedas, false);
    Mostrar(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
}

}  // namespace Juego1
