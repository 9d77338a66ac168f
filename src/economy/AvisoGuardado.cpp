/*
 * Shows a message canvas and hides it again after a countdown in unscaled time, with the live
 * instance registered in EstadoPartida.
 */
#include "economy/AvisoGuardado.h"

#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Juego1 {

void AvisoGuardado::Awake() {
    EstadoPartida::Actual().avisoGuardado = this;
}

void AvisoGuardado::OnDestroy() {
    // Cleared only while it still points here, so another instance that has registered itself
    // since stays reachable.
    if (EstadoPartida::Actual().avisoGuardado == this) EstadoPartida::Actual().avisoGuardado = nullptr;
}

void AvisoGuardado::Mostrar() {
    _restante = kSegundos;
    if (_texto) _texto->SetText(Tx(kTexto));
    if (_canvas) _canvas->SetActive(true);
}

void AvisoGuardado::Update() {
    if (_restante <= 0.f) return;
    _restante -= engine::Time::UnscaledDeltaTime();
    if (_restante <= 0.f && _canvas) _canvas->SetActive(false);
}

}  // namespace Juego1
