/*
 * Shows the chosen map's levels a page at a time, with the page index and the reusable buttons
 * held by the shared maps asset. Awake has the buttons built, Start connects the controls, and
 * each arrow changes the index, updates both arrows and then refreshes the buttons. Leaving the
 * screen puts the index and arrows back to the first page.
 */
#include "menus/UIMenuNiveles.h"

#include "audio/AudioManagerSO.h"
#include "core/Mostrar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/MenuUIMapasNivelesSO.h"

namespace Juego1 {
void UIMenuNiveles::Awake() {
    if (_menuUIMapasNivelesSO && _menuNiveles) _menuUIMapasNivelesSO->IniciarBotonesNiveles(*_menuNiveles);
}

void UIMenuNiveles::Start() {
    // Only connected when there are more levels than buttons, which also proves the asset is set:
    // the arrow handlers use it unchecked.
    if (HayPaginas()) {
        if (_botonAtrasNiveles) _botonAtrasNiveles->onClick.AddListener([this] { BotonAtrasNiveles(); });
        if (_botonAdelanteNiveles)
            _botonAdelanteNiveles->onClick.AddListener([this] { BotonAdelanteNiveles(); });
    }
    ReiniciarFlechas();
    if (_botonAtras) _botonAtras->onClick.AddListener([this] { BotonAtras(); });
}

bool UIMenuNiveles::HayPaginas() const {
    return _menuUIMapasNivelesSO && _menuUIMapasNivelesSO->LengthTotalNivelesPorMapa() >
                                        _menuUIMapasNivelesSO->NumeroDeInstanciasNiveles();
}

void UIMenuNiveles::ReiniciarFlechas() {
    const bool paginas = HayPaginas();
    Mostrar(_botonAtrasNiveles, paginas);
    Mostrar(_botonAdelanteNiveles, paginas);
    Interactuable(_botonAtrasNiveles, false);
    Interactuable(_botonAdelanteNiveles, true);
}

void UIMenuNiveles::BotonAtras() {
    // Goes together with ReiniciarFlechas below: index and arrows must both return to page 0, or
    // the next visit would start with arrows that do not match the page.
    if (_menuUIMapasNivelesSO) _menuUIMapasNivelesSO->IndexNivelesPagina(0);
    Mostrar(_menuNiveles, false);
    Mostrar(_menuNivelesMapas, true);
    ReiniciarFlechas();
    if (_menuUIMapasNivelesSO) Mostrar(_menuUIMapasNivelesSO->ParentBotonesNiveles(), false);
    if (_eventos) _eventos();
    AudioManagerSO::AudiosUI(1);
}

void UIMenuNiveles::BotonAtrasNiveles() {
    const MenuUIMapasNivelesSO& s = *_menuUIMapasNivelesSO;
    s.IndexNivelesPagina(s.IndexNivelesPagina() - 1);
    // Stepping back to page 0 turns this arrow off, which keeps the index from going negative.
    Interactuable(_botonAtrasNiveles, s.IndexNivelesPagina() > 0);
    Interactuable(_botonAdelanteNiveles, true);
    s.ActualizarBotonesNiveles();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuNiveles::BotonAdelanteNiveles() {
    const MenuUIMapasNivelesSO& s = *_menuUIMapasNivelesSO;
    s.IndexNivelesPagina(s.IndexNivelesPagina() + 1);
    Interactuable(_botonAtrasNiveles, true);
    // With 20 levels and 8 buttons, page 1 gives 16 < 20, so a further page exists; page 2 gives
    // 24 < 20, false, and the arrow turns off.
    Interactuable(_botonAdelanteNiveles, s.NumeroDeInstanciasNiveles() * (s.IndexNivelesPagina() + 1) <
                                             s.LengthTotalNivelesPorMapa());
    s.ActualizarBotonesNiveles();
    AudioManagerSO::AudiosUI(0);
}

}  // namespace Juego1
