/*
 * Links the main menu to the powers shop held by the menuUIPoderesSO asset. Start has to run
 * first, since opening and closing ask the asset for the shop it built and then swap it with the
 * main menu.
 */
#include "menus/UIMenuPoderes.h"

#include "menus/UIMenu.h"

#include "audio/AudioManagerSO.h"
#include "engine/core/GameObject.h"
#include "hud/MenuUIPoderesJuegosSO.h"

namespace Juego1 {

void UIMenuPoderes::Start() {
    if (!menuUIPoderesSO || !_tiendaJuegos || !_menuPrincipal) return;
    menuUIPoderesSO->Init(*_tiendaJuegos, *_menuPrincipal);
    // Asked for after Init, which builds the shop. The callback captures this component, so it
    // must live as long as the menu can call it.
    if (engine::GameObject* tienda = menuUIPoderesSO->GetParentTiendaPoderes(); tienda && _uiMenu)
        _uiMenu->AgregarPantalla(*tienda, [this] { CerrarTienda(); });
}

void UIMenuPoderes::CerrarTienda() {
    engine::GameObject* tienda = menuUIPoderesSO ? menuUIPoderesSO->GetParentTiendaPoderes() : nullptr;
    if (tienda) tienda->SetActive(false);
    if (_menuPrincipal) _menuPrincipal->SetActive(true);
    AudioManagerSO::AudiosUI(1);
}

void UIMenuPoderes::OnDestroy() {
    if (menuUIPoderesSO) menuUIPoderesSO->Clear();
}

void UIMenuPoderes::BotonComprarPoderes() {
    engine::GameObject* tienda = menuUIPoderesSO ? menuUIPoderesSO->GetParentTiendaPoderes() : nullptr;
    // Leaves before the main menu is hidden, so a missing shop does not end in an empty screen.
    if (!tienda) return;
    if (_menuPrincipal) _menuPrincipal->SetActive(false);
    tienda->SetActive(true);
    AudioManagerSO::AudiosUI(0);
}

}  // namespace Juego1
