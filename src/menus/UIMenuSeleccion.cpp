/*
 * Runs the game selection screen: Awake moves the two side panels out by their own width, and
 * Start slides them to 0 and sets the game buttons pulsing. Update turns the back key into a
 * switch for the exit question, using the dialog's own active flag as the state. The key by itself
 * does not quit; that takes BotoneSalir.
 */
#include "menus/UIMenuSeleccion.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

void UIMenuSeleccion::Awake() {
    if (_musicaYsonido) _musicaYsonido->SetAnchoredPositionX(_musicaYsonido->LocalRect().width);
    if (_salir) _salir->SetAnchoredPositionX(-_salir->LocalRect().width);
}

void UIMenuSeleccion::Start() {
    // The level lives in the shared game state, so a value left by an earlier game is cleared on
    // arrival here.
    EstadoPartida::Actual().nivel = 0;
    if (_musicaYsonido) engine::TweenAnchorPosX(*_musicaYsonido, 0.f, 1.f);
    if (_salir) engine::TweenAnchorPosX(*_salir, 0.f, 1.f);
    // Half a second up to 1.1 and half a second back, without end.
    for (engine::RectTransform* r : _juegosUI)
        if (r) engine::Tweens::Scale(r->transform(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void UIMenuSeleccion::Update() {
    // No current event system means input is off, so the key is ignored then.
    if (!engine::Input::BackPressed() || !engine::EventSystem::Current()) return;
    if (_confirmarSalir && _confirmarSalir->ActiveSelf())
        CancelarSalir();
    else
        PreguntarSalir();
}

void UIMenuSeleccion::PreguntarSalir() {
    if (_confirmarSalir) _confirmarSalir->SetActive(true);
    AudioUI(0);
}

void UIMenuSeleccion::CancelarSalir() {
    if (_confirmarSalir) _confirmarSalir->SetActive(false);
    AudioUI(1);
}

void UIMenuSeleccion::BotoneSalir() {
    engine::Loop::Get().RequestQuit();
}

void UIMenuSeleccion::AudioUI(int tipo) {
    AudioManagerSO::AudiosUI(tipo);
}

}  // namespace Juego1
