#include "hud/HudPoderes.h"

#include <string>

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "core/Mostrar.h"
#include "economy/DatosSO.h"
#include "economy/Saturado.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "hud/MenuUIPoderesJuegosSO.h"
#include "hud/UIPoderes.h"

namespace Juego1 {
namespace {

constexpr engine::Color kColorNormal{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kColorGris{0.7f, 0.7f, 0.7f, 1.f};

// Owned count of power `index` in the current game; nullptr without a record or outside it.
int* Cantidad(int index) {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso) return nullptr;
    std::vector<int>& cantidades = progreso->Data2().CantidadPoderes();
    return static_cast<size_t>(index) < cantidades.size() ? &cantidades[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void HudPoderes::OnDestroy() {
    if (EstadoPartida::Actual().hudPoderes == this) EstadoPartida::Actual().hudPoderes = nullptr;
    if (EstadoPartida::Actual().poderesActivos == this) EstadoPartida::Actual().poderesActivos = nullptr;
    // The shop built into this scene dies with it.
    if (_menuUIPoderesJuegosSO) _menuUIPoderesJuegosSO->Clear();
}

void HudPoderes::IStart() {
    if (_menuUIPoderesJuegosSO && _partes.tienda) _menuUIPoderesJuegosSO->Init(*_partes.tienda);
    poderesActivados = {};
    for (int i = 0; i < static_cast<int>(_partes.botonesPoder.size()); ++i)
        if (engine::Button* b = _partes.botonesPoder[static_cast<size_t>(i)])
            b->onClick.AddListener([this, i] { BotonAccionPoder(i); });
    MostrarCantidades();
    if (_partes.botonTiendaPoderes)
        _partes.botonTiendaPoderes->onClick.AddListener([this] { BotonTiendaPoderes(); });
    UIPoderes* tienda = _menuUIPoderesJuegosSO ? _menuUIPoderesJuegosSO->uIPoderes : nullptr;
    if (tienda && tienda->botonSalir) tienda->botonSalir->onClick.AddListener([this] { BotonSalir(); });
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.Kill();
    if (!_partes.hudPoderes) return;
    _tweenHudPoderes = engine::TweenAnchorPosY(*_partes.hudPoderes, 0.f, 0.3f)
                           .SetId(kIdTweenPoderes)
                           .SetAutoKill(false)
                           .Pause();
}

void HudPoderes::Resetear() {
    poderesActivados = {};
    _finNivel = false;
    _tweenHudPoderes.Rewind();
}

void HudPoderes::Next() {
    Resetear();
}

void HudPoderes::IReset() {
    Resetear();
    ActivarDesactivarBotonesPoderes(false);
}

void HudPoderes::ButtonNext() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

void HudPoderes::ActivarDesactivarBotonesPoderes(bool activar) {
    for (size_t i = 0; i < _partes.botonesPoder.size(); ++i)
        if (_partes.botonesPoder[i])
            _partes.botonesPoder[i]->SetInteractable(activar && !poderesActivados[i]);
}

void HudPoderes::HudPoderesAnimacionArriba() {
    if (_finNivel) return;
    ActivarDesactivarBotonesPoderes(true);
    _tweenHudPoderes.PlayForward();
}

void HudPoderes::FinNivel() {
    _finNivel = true;
    HudPoderesAnimacionAbajo();
}

void HudPoderes::HudPoderesAnimacionAbajo() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

// Each label shows its count; a button with none owned is greyed but still takes the press.
void HudPoderes::MostrarCantidades() {
    for (size_t i = 0; i < _partes.botonesPoder.size(); ++i) {
        const int* cantidad = Cantidad(static_cast<int>(i));
        const int n = cantidad ? *cantidad : 0;
        if (_partes.textoCantidadPoderes[i]) _partes.textoCantidadPoderes[i]->SetText(std::to_string(n));
        if (_partes.botonesPoder[i])
            _partes.botonesPoder[i]->SetColors(n > 0 ? kColorNormal : kColorGris, kColorGris);
    }
}

void HudPoderes::BotonAccionPoder(int index) {
    if (index < 0 || index >= static_cast<int>(poderesActivados.size())) return;
    const size_t i = static_cast<size_t>(index);
    int* cantidad = Cantidad(index);
    if (!cantidad || *cantidad <= 0 || poderesActivados[i]) return;
    bool guardado = false;
    {
        TransaccionGuardado uso;
        Sumar(*cantidad, -1);
        DatosSO::GuardarDatos2();
        guardado = uso.Confirmar();
    }
    MostrarCantidades();
    if (!guardado) return;  // undone: the power stays unused and in stock
    if (engine::Text* texto = _partes.textoCantidadPoderes[i]) {
        texto->transform().SetLocalScale({1, 1, 1});
        engine::Tweens::Scale(texto->transform(), 1.1f, 0.07f).SetLoops(2, engine::LoopType::Yoyo);
    }
    ActivarPoderes(index);
    AudioManagerSO::AudioEfectosPoderes(index);
    if (EstadoPartida::Actual().alUsarPoder) EstadoPartida::Actual().alUsarPoder(index);
}

void HudPoderes::ActivarPoderes(int index) {
    if (index < 0 || index >= static_cast<int>(poderesActivados.size())) return;
    if (_personajes) _personajes->AplicarPoder(index);
    poderesActivados[static_cast<size_t>(index)] = true;
    ActivarDesactivarBotonesPoderes(true);
}

void HudPoderes::AbrirTienda(bool abrir) {
    EstadoPartida::Actual().EstadoJuego = abrir ? Estado::EnPausa : Estado::EnJuego;
    Mostrar(_partes.tienda, abrir);
    Mostrar(_partes.hudCoins, abrir);
    Mostrar(_partes.hud, !abrir);
    Mostrar(_partes.hudBotones, !abrir);
    Mostrar(_partes.hudArriba, !abrir);
}

void HudPoderes::BotonTiendaPoderes() {
    // Only from play: the pause menu, the results and the lose panel keep their own pause.
    if (!EstadoJuegos::ModoEnJuego()) return;
    engine::Time::SetTimeScale(0.f);
    if (UIPoderes* tienda = _menuUIPoderesJuegosSO ? _menuUIPoderesJuegosSO->uIPoderes : nullptr)
        tienda->ActualizarTiendaBoton();
    AbrirTienda(true);
    AudioManagerSO::AudiosUI(0);
}

bool HudPoderes::TiendaAbierta() const {
    return _partes.tienda && _partes.tienda->ActiveSelf();
}

void HudPoderes::BotonSalir() {
    if (_partes.tienda && !_partes.tienda->ActiveSelf()) return;  // only an open shop closes
    engine::Time::SetTimeScale(1.f);
    MostrarCantidades();
    AbrirTienda(false);
    AudioManagerSO::AudiosUI(1);
}

}  // namespace Juego1
