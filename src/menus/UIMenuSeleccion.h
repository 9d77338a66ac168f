#pragma once
// Scene 0's screen: the game buttons pulse, the music-and-sound panel and the exit panel slide in from
// the sides. Leaving the app always takes a step: the exit button and the back key ask first.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Juego1 {

class UIMenuSeleccion : public engine::Component {
  public:
    engine::RectTransform* _salir = nullptr;          // the exit panel
    engine::RectTransform* _musicaYsonido = nullptr;  // the music-and-sound panel
    std::vector<engine::RectTransform*> _juegosUI;    // the game buttons
    engine::GameObject* _confirmarSalir = nullptr;    // "leave the game?" dialog

    void Awake() override;
    void Start() override;
    // The back key opens the exit question, or closes it when it is open.
    void Update() override;

    void PreguntarSalir();
    void CancelarSalir();
    // Closes the application.
    void BotoneSalir();
    static void AudioUI(int tipo);
};

}  // namespace Juego1
