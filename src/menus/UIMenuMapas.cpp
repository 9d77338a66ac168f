/*
 * Shows the maps one page at a time, using a fixed set of buttons that the maps asset refills. The
 * asset holds the page index; this component changes it, asks for the buttons to be refreshed and
 * keeps the arrows in step. Awake has the buttons built, Start connects the controls, and
 * OnDestroy clears the asset.
 */
#include "menus/UIMenuMapas.h"

#include "audio/AudioManagerSO.h"
#include "core/Mostrar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menus/MenuUIMapasNivelesSO.h"

namespace Juego1 {
void UIMenuMapas::Awake() {
    if (!_menuUIMapasNivelesSO || !_menuNivelesMapas || !_menuNiveles) return;
    // `_eventos` is looked up when a map is chosen, not now, so it may be assigned after Awake.
    _menuUIMapasNivelesSO->IniciarBotonesMapas(*_menuNivelesMapas, *_menuNiveles, [this] {
        if (_eventos) _eventos();
    });
}

void UIMenuMapas::Start() {
    // The arrow handlers use the asset without a null check. They are connected only here, where
    // HayPaginas has already confirmed that it exists.
    if (HayPaginas()) {
        if (_botonAtrasMapas) _botonAtrasMapas->onClick.AddListener([this] { BotonAtrasMapas(); });
        if (_botonAdelanteMapas) _botonAdelanteMapas->onClick.AddListener([this] { BotonAdelanteMapas(); });
    }
    ReiniciarFlechas();
    if (_botonAtras) _botonAtras->onClick.AddListener([this] { BotonAtras(); });
}

void UIMenuMapas::OnDestroy() {
    if (_menuUIMapasNivelesSO) _menuUIMapasNivelesSO->Limpiar();
}

bool UIMenuMapas::HayPaginas() const {
    return _menuUIMapasNivelesSO &&
           _menuUIMapasNivelesSO->LengthBotonesMenuMapas() > _menuUIMapasNivelesSO->NumeroDeInstanciasMapas();
}

void UIMenuMapas::ReiniciarFlechas() {
    const bool paginas = HayPaginas();
    Mostrar(_botonAtrasMapas, paginas);
    Mostrar(_botonAdelanteMapas, paginas);
    // This is the state for page 0: nothing before it, more after it. Callers set the page index
    // to 0 themselves.
    Interactuable(_botonAtrasMapas, false);
    Interactuable(_botonAdelanteMapas, true);
}

void UIMenuMapas::ActualizarIniciar() {
    if (!_menuUIMapasNivelesSO) return;
    // The index must go back to 0 before the buttons are refreshed below, or they would show the
    // page last visited.
    _menuUIMapasNivelesSO->IndexMapaPagina(0);
    Mostrar(_tiendaShop, false);
    Mostrar(_menuPrincipal, false);
    Mostrar(_menuNivelesMapas, true);
    Mostrar(_menuUIMapasNivelesSO->ParentBotonesMapas(), true);
    _menuUIMapasNivelesSO->ActualizarBotonesMapas();
    ReiniciarFlechas();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuMapas::BotonAtras() {
    if (_menuUIMapasNivelesSO) {
        _menuUIMapasNivelesSO->IndexMapaPagina(0);
        Mostrar(_menuUIMapasNivelesSO->ParentBotonesMapas(), false);
    }
    Mostrar(_menuNivelesMapas, false);
    Mostrar(_menuNiveles, false);
    Mostrar(_tiendaShop, true);
    Mostrar(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
}

void UIMenuMapas::BotonAtrasMapas() {
    const MenuUIMapasNivelesSO& s = *_menuUIMapasNivelesSO;
    s.IndexMapaPagina(s.IndexMapaPagina() - 1);
    Interactuable(_botonAtrasMapas, s.IndexMapaPagina() > 0);
    Interactuable(_botonAdelanteMapas, true);
    s.ActualizarBotonesMapas();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuMapas::BotonAdelanteMapas() {
    const MenuUIMapasNivelesSO& s = *_menuUIMapasNivelesSO;
    s.IndexMapaPagina(s.IndexMapaPagina() + 1);
    Interactuable(_botonAtrasMapas, true);
    // Another page exists if the pages up to this one do not cover all maps. With 12 maps and 5
    // buttons, page 1 gives 10 < 12 and the arrow stays on; page 2 gives 15 < 12, false, and it
    // turns off.
    Interactuable(_botonAdelanteMapas,
                  s.NumeroDeInstanciasMapas() * (s.IndexMapaPagina() + 1) < s.LengthBotonesMenuMapas());
    s.ActualizarBotonesMapas();
    AudioManagerSO::AudiosUI(0);
}

}  // namespace Juego1
