#pragma once
// The short message a failed save shows over every scene ("No se pudo guardar…"), for a few seconds of
// real time, so it reads the same in a paused level or a shop. Lives on the persistent transition
// overlay; the class-wide `avisoGuardado` is the instance.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Juego1 {

class AvisoGuardado : public engine::Component {
  public:
    static constexpr const char* kTexto = "aviso.no_se_pudo_guardar";  // its text's key
    static constexpr float kSegundos = 3.f;

    engine::GameObject* _canvas = nullptr;  // the message's canvas, hidden while nothing failed
    engine::Text* _texto = nullptr;         // written when shown: it lives through language changes

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Shows the message (again from the start if it is showing).
    void Mostrar();

  private:
    float _restante = 0.f;
};

}  // namespace Juego1
