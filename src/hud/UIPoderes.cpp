/*
 * Sells packs of the power on the current page and keeps the panel in step with the stored
 * records. _indexPagina is the shared state: it picks the sprites, the disabled card and the count
 * that a purchase raises, while the pack button picks only price and amount. Coins and counts are
 * read through DatosSO at each refresh and not cached here, so a change to them shows only after
 * the matching Actualizar call. Start binds the pack and card buttons.
 */
#include "hud/UIPoderes.h"

#include <string>

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "economy/DatosSO.h"
#include "economy/Saturado.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudCoins.h"
#include "hud/MenuUIPoderesJuegosSO.h"

namespace Juego1 {
namespace {

int Coins() {
    const Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    return wallet ? wallet->Data1().Coins() : 0;
}

// Owned count of power `index` in the current game; nullptr without a record or outside it.
int* Cantidad(int index) {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso || index < 0) return nullptr;
    std::vector<int>& cantidades = progreso->Data2().CantidadPoderes();
    // The pointer goes into the stored vector itself, so a write through it changes the record,
    // and resizing the vector would invalidate it.
    return static_cast<size_t>(index) < cantidades.size() ? &cantidades[static_cast<size_t>(index)] : nullptr;
}

template <class T>
T* En(const std::vector<T*>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}

const engine::Sprite* SpriteDe(const std::vector<const engine::Sprite*>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void UIPoderes::Start() {
    _indexPagina = 0;
    ActualizarPaquetes();
    ActualizarCartas();
    ActualizarCantidades();
    for (int k = 0; k < kPaquetes; ++k)
        if (engine::Button* b = _botonesCompra[static_cast<size_t>(k)])
            b->onClick.AddListener([this, k] { BotonComprarProducto(k); });
    for (int j = 0; j < static_cast<int>(_botonesCarta.size()); ++j)
        if (engine::Button* b = _botonesCarta[static_cast<size_t>(j)])
            b->onClick.AddListener([this, j] { BotonSeleccionPoder(j); });
}

void UIPoderes::ActualizarTiendaBoton() {
    _indexPagina = 0;
    ActualizarPaquetes();
    ActualizarCantidades();
    ActualizarCartas();
}

void UIPoderes::ActualizarPaquetes() {
    const int coins = Coins();
    const MenuUIPoderesJuegosSO* so = _menuUIPoderesJuegosSO;
    for (size_t k = 0; k < kPaquetes; ++k) {
        // A page without an entry in the sprite list passes nullptr to SetSprite instead of
        // keeping the previous page's picture.
        if (so && _spriteTipoDePoder[k])
            _spriteTipoDePoder[k]->SetSprite(SpriteDe(so->spritesUIPoderes, _indexPagina));
        if (so && _spritesFondosPoderes[k])
            _spritesFondosPoderes[k]->SetSprite(SpriteDe(so->spritesFondosUIPoderes, _indexPagina));
        if (_precioTexto[k]) _precioTexto[k]->SetText(_preciosTextos[k]);
        if (_botonesCompra[k]) _botonesCompra[k]->SetInteractable(coins >= _precios[k]);
    }
}

void UIPoderes::ActualizarCartas() {
    for (size_t j = 0; j < _botonesCarta.size(); ++j) {
        if (_botonesCarta[j]) _botonesCarta[j]->SetInteractable(true);
        if (engine::Image* icono = En(_imageIcono, static_cast<int>(j))) icono->SetColor(_colorNormal);
    }
    // Runs after the loop has reset every card; the other way round, the loop would undo the mark
    // on the current one.
    if (engine::Button* b = En(_botonesCarta, _indexPagina)) b->SetInteractable(false);
    if (engine::Image* icono = En(_imageIcono, _indexPagina)) icono->SetColor(_colorGris);
}

void UIPoderes::ActualizarCantidades() {
    for (int i = 0; i < static_cast<int>(_cantidadPoderesTexto.size()); ++i) ActualizarTextos(i);
}

void UIPoderes::ActualizarTextos(int index) {
    engine::Text* texto = En(_cantidadPoderesTexto, index);
    const int* cantidad = Cantidad(index);
    if (texto && cantidad) texto->SetText(std::to_string(*cantidad));
}

void UIPoderes::BotonSeleccionPoder(int index) {
    _indexPagina = index;
    ActualizarPaquetes();
    ActualizarCartas();
    AudioManagerSO::AudiosUI(0);
}

void UIPoderes::BotonComprarProducto(int index) {
    if (index < 0 || index >= kPaquetes) return;
    const size_t k = static_cast<size_t>(index);
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    int* cantidad = Cantidad(_indexPagina);
    // The coins are checked again here, whatever state the button was left in. Exactly the price
    // is enough: 250 coins buy pack 1, which adds 25 powers and leaves 0.
    if (!wallet || !cantidad || wallet->Data1().Coins() < _precios[k]) return;
    {
        // The coins and the powers are one change: both saved, or neither.
        TransaccionGuardado compra;
        wallet->Data1().SumarCoins(-_precios[k]);
        Sumar(*cantidad, _cantidadComprar[k]);
        DatosSO::GuardarDatos1();
        DatosSO::GuardarDatos2();
        // When the save is not confirmed, the pack buttons are refreshed from the wallet and the
        // label, coin animation and purchase sound are skipped.
        if (!compra.Confirmar()) {
            ActualizarPaquetes();
            return;
        }
    }
    if (engine::Text* texto = En(_cantidadPoderesTexto, _indexPagina)) {
        texto->SetText(std::to_string(*cantidad));
        // Unscaled: the in-level shop sells while the time scale is 0.
        texto->transform().SetLocalScale({1, 1, 1});
        // Two yoyo loops of 0.07 s go from 1 to 1.1 and back, so the label ends at the size set
        // above.
        engine::Tweens::Scale(texto->transform(), 1.1f, 0.07f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetUnscaled();
    }
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    AudioManagerSO::AudiosUI(3);
    // The spent coins may put other packs out of reach: 600 coins less 500 for pack 2 leave 100,
    // and only pack 0 stays enabled.
    ActualizarPaquetes();
}

}  // namespace Juego1
