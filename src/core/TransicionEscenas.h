#pragma once
// The scene-transition overlay: a persistent full-screen canvas whose panel slides in, triggers the
// asynchronous load of the next scene, slides out to the left and hides. Every scene change goes through
// TransicionEntrada. It also hosts the timed routines of data assets (they cannot run routines
// themselves), so stopping all its routines cancels theirs.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Juego1 {

class TweenIDSo;

class TransicionEscenas : public engine::Component {
  public:
    static constexpr float kPosicionFuera = -2700.f;  // the panel's anchored x once it has left
    static constexpr float kDuracion = 0.3f;

    engine::RectTransform* _spriteTransicion = nullptr;  // the sliding panel
    engine::GameObject* _canvas = nullptr;               // shown only during a transition
    TweenIDSo* _tweenIDSoGeneric = nullptr;
    int _escenaACargar = 0;

    void Awake() override;
    void OnDestroy() override;

    // Covers the screen and loads scene `escena`. Not guarded against a second call while one runs:
    // callers switch input off first (and so does this).
    void TransicionEntrada(int escena);

  private:
    void Cargar();
};

}  // namespace Juego1
