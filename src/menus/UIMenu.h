#pragma once
// The main menu of a game's menu scene: its side panels and wallet bar slide in, its back button leaves
// for scene 0, and it hosts the menu's screens. Every screen the main menu opens (maps, shop, options,
// and any later one: powers, upgrades, pass, missions) is registered with AgregarPantalla, with what
// its back button does; Escape or the back key then closes the screen that is open, and on the main
// menu itself goes back to scene 0.

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Juego1 {

class TweenIDSo;

class UIMenu : public engine::Component {
  public:
    engine::RectTransform* _panelIzquierda = nullptr;
    engine::RectTransform* _panelDerecha = nullptr;
    engine::RectTransform* _monedasYDiamantes = nullptr;
    TweenIDSo* _tweenIDSo = nullptr;
    int _sceneIndexSeleccion = 0;
    engine::GameObject* _menuPrincipal = nullptr;  // the main menu the screens replace

    struct Pantalla {
        engine::GameObject* objeto = nullptr;
        std::function<void()> atras;  // what the screen's back button does
    };
    std::vector<Pantalla> _pantallas;

    // A screen that the main menu (or another screen) opens; `atras` must close it.
    void AgregarPantalla(engine::GameObject& pantalla, std::function<void()> atras);
    // Hides the main menu and every registered screen, then shows `pantalla`; UI sound 0.
    void AbrirPantalla(engine::GameObject& pantalla);

    void Awake() override;
    void Start() override;
    void Update() override;

    // The main menu's back button: to scene 0.
    void BotonAtras();
    // The back key: the screen that is open closes; with none open, BotonAtras.
    void Atras();
    static void AudioUI(int tipo);
};

}  // namespace Juego1
