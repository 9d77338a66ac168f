#pragma once
// The boot component of scene 0 (execution order -100): starts the long-lived services exactly once per
// run of the app. Returning to scene 0 later finds them started and does nothing.

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Juego1 {

class DatosSO;
class AudioManagerSO;
class ConfiguracionSo;

class SingletonManager : public engine::Component {
  public:
    // Authored references; the assets outlive every scene.
    DatosSO* _datosSO = nullptr;
    AudioManagerSO* _audioManagerSO = nullptr;
    ConfiguracionSo* _configuracionSo = nullptr;
    engine::Template _ads;                    // carries the advert component
    engine::Template _prefapTransicionScena;  // carries the transition overlay

    static inline bool _cargado = false;
    // Clears the boot flag when the process starts, before the first scene loads.
    static void CargadoEditor() { _cargado = false; }

    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    void Start() override;

  private:
    void AplicarAjustesGuardados();
};

}  // namespace Juego1
