#pragma once
// The game camera: frames each level (horizontal position and field of view, the height tied to the
// field of view), glides to that framing at every level start, lets the player pan with one finger and
// zoom with two, follows a launched character to the right, punches in a little at each launch, and
// shakes and slows time on big explosions. A game-scene component; listed for Next, IReset and Clear.

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Juego1 {

struct NivelesSo;

class Camara : public engine::Component,
               public EventosIListener::IListenerNext,
               public EventosIListener::IListenerReset,
               public EventosIListener::IListenerClear {
  public:
    static inline Camara* camara = nullptr;

    engine::Transform* _transform = nullptr;  // the rig that moves
    engine::Camera* mainCamera = nullptr;     // its field of view changes and it shakes
    float _posYMin = 2.9f;   // the rig's height at fov 100: the ground band stays below a quarter
    float _posYMax = 5.45f;  // and at fov 118

    // The follow target (a launched character or the right-hand marker); none after a framing.
    engine::Transform* pelota = nullptr;
    float currentVelocityX = 0.f;  // the follow's smoothing state
    bool activador = false;        // follow pelota
    bool activador2 = false;       // the player may pan and zoom

    void Awake() override;
    void OnDestroy() override;
    // Builds the shake and time tweens, then frames the level.
    void Start() override;
    void Update() override;
    void Next() override { Resetear(); }
    void IReset() override { Resetear(); }
    void Clear() override;

    // Restarts the shake (id 1).
    void Shake();
    // Restarts the time dip (id 2) and the audio pitch dip.
    void EfectoTiempo();
    // The launch zoom punch; nothing at the narrowest view.
    void AumentoLanzar();
    // Follow the marker right of the level instead of a character (ability 3).
    void PosicionDerecha();
    // Zooms by `increment` degrees of field of view (positive narrows), kept within 100-118.
    void Zoom(float increment);

    engine::Vec3 PosicionCamara() const { return _posicionCamara; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    engine::Transform* MarcadorDerecha() const { return _posicionDerecha; }

    static constexpr float kTiempoEncuadre = 2.f;
    static constexpr float kTiempoSuavizado = 0.5f;
    static constexpr float kAdelantoSeguimiento =
        10.f;  // the follow keeps the target this far left of centre
    static constexpr float kVelocidadPaneo = 50.f;
    static constexpr float kFactorPinza = 0.0001f;  // degrees per squared pixel

  private:
    void Resetear();
    void CamaraEmpezar();
    void Posicion();
    void SmoothCamera();
    const NivelesSo* NivelActual() const;
    float Fov() const;
    void SetFov(float fov);

    float _altura = 0.f;
    float _pX = 0.f;
    engine::Vec3 _touchStartX{};
    float _minX = 0.f, _maxX = 0.f;
    engine::Vec3 _posicionCamara{};
    engine::Transform* _posicionDerecha = nullptr;
    engine::Vec3 _positionClamp{}, _positionSmooth{};
    float _divisionScaleCamera = 0.f;
    engine::Tween _tweenShake;
    engine::Tween _tweenTime;
};

}  // namespace Juego1
