/*
 * Parks the side panels and the wallet bar outside their resting places in Awake and tweens them
 * back in Start, so the slide begins from the hidden position. The screens registered in
 * _pantallas share one list: AbrirPantalla hides them before showing its target, and Atras
 * searches it for the open one. When none is open, the back key falls through to BotonAtras and
 * the scene transition.
 */
#include "menus/UIMenu.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Juego1 {

// Stores a bare pointer, so the screen must stay alive for as long as this menu uses the list.
void UIMenu::AgregarPantalla(engine::GameObject& pantalla, std::function<void()> atras) {
    _pantallas.push_back({&pantalla, std::move(atras)});
}

void UIMenu::AbrirPantalla(engine::GameObject& pantalla) {
    for (const Pantalla& p : _pantallas)
        if (p.objeto) p.objeto->SetActive(false);
    if (_menuPrincipal) _menuPrincipal->SetActive(false);
    // Comes last because `pantalla` may itself be in the list and have just been hidden by the
    // loop.
    pantalla.SetActive(true);
    AudioUI(0);
}

void UIMenu::Awake() {
    // Position 0 is the resting place: a panel 300 wide starts at x = 300, and Start slides it
    // back to 0.
    if (_panelDerecha) _panelDerecha->SetAnchoredPositionX(_panelDerecha->LocalRect().width);
    if (_panelIzquierda) _panelIzquierda->SetAnchoredPositionX(-_panelIzquierda->LocalRect().width);
    // Pushed up by its width, not its height: far enough whatever its shape.
    if (_monedasYDiamantes)
        _monedasYDiamantes->SetAnchoredPosition({0, _monedasYDiamantes->LocalRect().width});
}

void UIMenu::Start() {
    if (_panelDerecha) engine::TweenAnchorPosX(*_panelDerecha, 0.f, 1.f);
    if (_panelIzquierda) engine::TweenAnchorPosX(*_panelIzquierda, 0.f, 1.f);
    if (_monedasYDiamantes) engine::TweenAnchorPosY(*_monedasYDiamantes, 0.f, 1.f);
}

void UIMenu::Update() {
    // With input off (a scene change under way) the back key waits like every other control.
    if (engine::Input::BackPressed() && engine::EventSystem::Current()) Atras();
}

void UIMenu::Atras() {
    // Searches from the newest entry, so if two screens are active the one registered last closes.
    // An active screen with an empty `atras` still uses up the key and does not leave the scene.
    for (auto it = _pantallas.rbegin(); it != _pantallas.rend(); ++it)
        if (it->objeto && it->objeto->ActiveInHierarchy()) {
            if (it->atras) it->atras();
            return;
        }
    BotonAtras();
}

void UIMenu::BotonAtras() {
    if (_tweenIDSo) _tweenIDSo->TweenKillAll(false);
    AudioUI(1);
    if (TransicionEscenas* t = EstadoPartida::Actual().transicionEscenas)
        t->TransicionEntrada(_sceneIndexSeleccion);
}

void UIMenu::AudioUI(int tipo) {
    AudioManagerSO::AudiosUI(tipo);
}

}  // namespace Juego1
