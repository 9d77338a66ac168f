/*
 * Builds a game's powers shop from templates and keeps pointers to what was built, so that later
 * calls can reach it. The shared asset forwards to the entry of the current game; each entry fills
 * its pointers in Init and drops them in Clear. A label update that arrives with no shop built
 * does nothing.
 */
#include "hud/MenuUIPoderesJuegosSO.h"

#include "audio/AudioManagerSO.h"
#include "core/TipoDeJuego.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "hud/UIPoderes.h"

namespace Juego1 {

UIPoderes* MenuUIPoderesJuegosSO::ConstruirTienda(engine::GameObject& padre) {
    if (!_prefapMenuUIPoderes) return nullptr;
    return _prefapMenuUIPoderes(&padre).GetComponent<UIPoderes>();
}

void MenuUIPoderesJuegosSO::Init(engine::GameObject& parentTiendaJuegos, engine::GameObject& menuPrincipal) {
    if (!_prefapParent) return;
    engine::GameObject& contenedor = _prefapParent(&parentTiendaJuegos);
    contenedor.SetName(_nombreParent);
    contenedor.SetActive(false);
    parentTiendaPoderes = &contenedor;
    uIPoderes = ConstruirTienda(contenedor);
    if (!uIPoderes || !uIPoderes->botonSalir) return;
    engine::GameObject* menu = &menuPrincipal;
    // contenedor is itself a reference, so the capture binds the container object and not a local
    // of Init. The handler stays valid after Init returns, for as long as the container and the
    // menu exist.
    uIPoderes->botonSalir->onClick.AddListener([menu, &contenedor] {
        contenedor.SetActive(false);
        menu->SetActive(true);
        AudioManagerSO::AudiosUI(1);
    });
}

void MenuUIPoderesJuegosSO::Init(engine::GameObject& parentTiendaJuegos) {
    parentTiendaPoderes = nullptr;  // a menu scene's container does not outlive it
    uIPoderes = ConstruirTienda(parentTiendaJuegos);
}

void MenuUIPoderesJuegosSO::Clear() {
    parentTiendaPoderes = nullptr;
    uIPoderes = nullptr;
}

MenuUIPoderesJuegosSO* MenuUIPoderesSO::Actual() const {
    const int i = TipoDeJuego::TipoDeJuegoIndex();
    return i >= 0 && static_cast<size_t>(i) < _menuUIPoderesJuegosSo.size()
               ? _menuUIPoderesJuegosSo[static_cast<size_t>(i)]
               : nullptr;
}

void MenuUIPoderesSO::Init(engine::GameObject& parentTiendaJuegos, engine::GameObject& menuPrincipal) {
    if (MenuUIPoderesJuegosSO* so = Actual()) so->Init(parentTiendaJuegos, menuPrincipal);
}

void MenuUIPoderesSO::Clear() {
    // Goes through the entries of all games, not just Actual(), so a shop built before the current
    // game changed is dropped too.
    for (MenuUIPoderesJuegosSO* so : _menuUIPoderesJuegosSo)
        if (so) so->Clear();
}

engine::GameObject* MenuUIPoderesSO::GetParentTiendaPoderes() const {
    const MenuUIPoderesJuegosSO* so = Actual();
    return so ? so->parentTiendaPoderes : nullptr;
}

void MenuUIPoderesJuegosSO::ActualizarTextos(int index) {
    if (uIPoderes) uIPoderes->ActualizarTextos(index);
}

}  // namespace Juego1
