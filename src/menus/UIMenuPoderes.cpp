#include "menus/UIMenuPoderes.h"

#include "audio/AudioManagerSO.h"
#include "engine/core/GameObject.h"
#include "menus/MenuUIPoderesJuegosSO.h"

namespace Juego1 {

void UIMenuPoderes::Start() {
    if (menuUIPoderesSO && _tiendaJuegos && _menuPrincipal)
        menuUIPoderesSO->Init(*_tiendaJuegos, *_menuPrincipal);
}

void UIMenuPoderes::OnDestroy() {
    if (menuUIPoderesSO) menuUIPoderesSO->Clear();
}

void UIMenuPoderes::BotonComprarPoderes() {
    engine::GameObject* tienda = menuUIPoderesSO ? menuUIPoderesSO->GetParentTiendaPoderes() : nullptr;
    if (!tienda) return;
    if (_menuPrincipal) _menuPrincipal->SetActive(false);
    tienda->SetActive(true);
    AudioManagerSO::AudiosUI(0);
}

}  // namespace Juego1
