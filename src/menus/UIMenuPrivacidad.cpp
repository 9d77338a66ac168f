#include "menus/UIMenuPrivacidad.h"

#include "ads/AdsSo.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"

namespace Juego1 {

bool UIMenuPrivacidad::Aceptada() {
    return engine::Preferences::Shared().GetInt(privacidad, 0) == 1;
}

void UIMenuPrivacidad::Awake() {
    const bool aceptada = Aceptada();
    if (_panelPrivacidad) _panelPrivacidad->SetActive(!aceptada);
    if (_menuPrinciapl) _menuPrinciapl->SetActive(aceptada);
}

void UIMenuPrivacidad::BotonAceptarPrivacidad() {
    engine::Preferences::Shared().SetInt(privacidad, 1);
    if (_panelPrivacidad) _panelPrivacidad->SetActive(false);
    if (_menuPrinciapl) _menuPrinciapl->SetActive(true);
    if (AdsSo::adsSo) AdsSo::adsSo->PedirAnuncios();
}

void UIMenuPrivacidad::BotonTerminosDeServicios() {
    engine::OpenWebPage(_urlTerminos);
}

void UIMenuPrivacidad::BotonPrivacidad() {
    engine::OpenWebPage(_urlPrivacidad);
}

}  // namespace Juego1
