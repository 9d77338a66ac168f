#pragma once
// What every level-flow controller holds: its panels, the phase dispatcher, the UI input switch and the
// scene to leave to. A scene component base.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Juego1 {

class ControladorEventos;

class UIManagerGeneric : public engine::Component {
  public:
    engine::GameObject* _menuPause = nullptr;
    engine::GameObject* _menuGanaste = nullptr;   // the results panel after a win
    engine::GameObject* _menuPerdiste = nullptr;  // the lose panel; carries a RectTransform
    ControladorEventos* _controladorEventos = nullptr;
    // The scene's UI input dispatcher object: while it is off, no button reacts. Optional.
    engine::GameObject* _eventSystem = nullptr;
    int _sceneIndex = 0;  // the game's menu scene, loaded on exit

  protected:
    void ActivarInput(bool activar);
};

}  // namespace Juego1
