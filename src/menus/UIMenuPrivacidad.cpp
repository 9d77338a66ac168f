#include "menus/UIMenuPrivacidad.h"

#include "ads/AdsSo.h"
#include "core/EstadoPartida.h"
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
    // Kept for this run either way; a failed write only means the question comes again at the next start.
    (void)engine::Preferences::Shared().SetInt(privacidad, 1);
    if (_panelPrivacidad) _panelPrivacidad->SetActive(false);
    if (_menuPrinciapl) _menuPrinciapl->SetActive(true);
    if (EstadoPartida::Actual().adsSo) EstadoPartida::Actual().adsSo->PedirAnuncios();
}

void UIMenuPrivacidad::BotonTerminosDeServicios() {
    (void)engine::OpenWebPage(_urlTerminos);  // no browser: nothing to show, nothing to say
}

void UIMenuPrivacidad::BotonPrivacidad() {
    (void)engine::OpenWebPage(_urlPrivacidad);
}

}  // namespace Juego1
