#include "core/TransicionEscenas.h"

#include "core/TweenIDSo.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace Juego1 {

namespace {

constexpr float kDuracionPanel = 0.3f;
constexpr float kSalidaPanel = -2700.f;  // off screen to the left

engine::Tween MoverPanel(engine::RectTransform& panel, float x, float duracion) {
    return engine::Tweens::To(
               panel.gameObject(), [&panel] { return panel.AnchoredPosition().x; },
               [&panel](float v) { panel.SetAnchoredPositionX(v); }, x, duracion)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void TransicionEscenas::Awake() {
    transicionEscenas = this;
    gameObject().MarkPersistent();
}

void TransicionEscenas::OnDestroy() {
    if (transicionEscenas == this) transicionEscenas = nullptr;
}

void TransicionEscenas::TransicionEntrada(int escena) {
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    if (_eventSystem) _eventSystem->SetActive(false);
    if (_canvas) _canvas->SetActive(true);
    _escenaACargar = escena;
    if (!_spriteTransicion) {
        CargarEscena();
        return;
    }
    MoverPanel(*_spriteTransicion, 0.f, kDuracionPanel).OnComplete([this] { CargarEscena(); });
}

void TransicionEscenas::CargarEscena() {
    engine::World::Get().LoadSceneAsync(_escenaACargar);
    if (!_spriteTransicion) {
        if (_canvas) _canvas->SetActive(false);
        return;
    }
    MoverPanel(*_spriteTransicion, kSalidaPanel, kDuracionPanel).SetDelay(kDuracionPanel).OnComplete([this] {
        if (_canvas) _canvas->SetActive(false);
    });
}

}  // namespace Juego1
