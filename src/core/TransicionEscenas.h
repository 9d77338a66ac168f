#pragma once
// The scene-transition overlay: a persistent full-screen panel that covers every scene change, and the
// host of the timed routines that data assets start (they cannot run routines themselves). Stopping all
// routines here therefore cancels the assets' pending routines too.

#include "engine/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Juego1 {

class TweenIDSo;

class TransicionEscenas : public engine::Component {
public:
    // The overlay of this run; set on creation, cleared when it goes.
    static inline TransicionEscenas* transicionEscenas = nullptr;

    engine::RectTransform* _spriteTransicion = nullptr;  // the sliding panel, under _canvas
    engine::GameObject* _canvas = nullptr;               // shown only during a transition
    TweenIDSo* _tweenIDSoGeneric = nullptr;              // authored; optional
    // Switched off when a transition starts, so no control of the old scene reacts; optional.
    engine::GameObject* _eventSystem = nullptr;
    int _escenaACargar = 0;

    // Registers the instance and makes its object survive scene loads.
    void Awake() override;
    void OnDestroy() override;

    // Covers the screen (0.3 s), loads scene `escena` asynchronously and uncovers to the left. The only
    // way the game changes scene. Not guarded against a second call: callers disable input first.
    void TransicionEntrada(int escena);

private:
    void CargarEscena();
};

}  // namespace Juego1
