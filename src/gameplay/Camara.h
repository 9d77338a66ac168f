#pragma once
// The game camera: frames each level (horizontal position and field of view, the height tied to the
// field of view), glides to that framing at every level start, lets the player pan with one finger and
// zoom with two, follows a launched character to the right, punches in a little at each launch, and
// shakes and slows time on big explosions. A game-scene component; listed for Next, IReset and Clear.

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "world/IEfectosCamara.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Juego1 {

struct NivelesSo;

class Camara : public engine::Component,
               public IEfectosCamara,
               public EventosIListener::IListenerNext,
               public EventosIListener::IListenerReset,
               public EventosIListener::IListenerClear {
  public:
    // The current game camera: EstadoPartida::Actual().camara, set on creation.

    // Authored parts, both required: the rig that moves, and the lens on it whose field of view
    // changes and which shakes.
    struct Partes {
        engine::Transform* transform = nullptr;
        engine::Camera* mainCamera = nullptr;
    };
    // Takes the parts, as the builder hands them over before the first frame; a debug check refuses a
    // missing one.
    void Armar(const Partes& partes);
    const Partes& PartesArmadas() const { return _partes; }

    float _posYMin = -3.f;  // the rig's height at fov 100
    float _posYMax = 1.5f;  // and at fov 118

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

    // Restarts the shake (id 1); nothing with reduced motion on.
    void Shake() override;
    // Restarts the time dip (id 2) and the audio pitch dip; nothing with reduced motion on.
    void EfectoTiempo() override;
    // The launch zoom punch; nothing at the narrowest view.
    void AumentoLanzar();
    // A character was launched: once the next one is in the pouch, unless the player touches the
    // screen first, the camera glides back to the level's framing (a comfort option).
    void EsperarVuelta();
    bool Volviendo() const { return _volviendo; }
    // A tap on the character fired its ability: follow again. That press is the character's, so it
    // neither stops the follow nor pans while it is held.
    void SeguirTrasToque();
    // Follow the marker right of the level instead of a character (ability 3).
    void PosicionDerecha();
    // Zooms by `increment` degrees of field of view (positive narrows), kept within 100-118.
    void Zoom(float increment);

    engine::Vec3 PosicionCamara() const { return _posicionCamara; }
    // The ground line the framing keeps low in the view: the level's slingshot base.
    float Suelo() const { return _suelo; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    engine::Transform* MarcadorDerecha() const { return _posicionDerecha; }
    // The rig's x and the field of view now.
    float X() const;
    float Fov() const;

    static constexpr float kTiempoEncuadre = 2.f;
    static constexpr float kTiempoSuavizado = 0.5f;
    // The return after a shot eases in and out like the follow, arriving in about two seconds.
    static constexpr float kTiempoVuelta = kTiempoSuavizado;
    static constexpr float kAdelantoSeguimiento =
        10.f;  // the follow keeps the target this far left of centre
    static constexpr float kVelocidadPaneo = 50.f;
    static constexpr float kFactorPinza = 0.0001f;  // degrees per squared pixel

  private:
    Partes _partes;
    void Resetear();
    void CamaraEmpezar();
    void Posicion();
    void SmoothCamera();
    const NivelesSo* NivelActual() const;
    void SetFov(float fov);
    void Volver();
    // Lifts the lens above the rig so the ground band stays low whatever the field of view.
    void ElevarLente();

    float _altura = 0.f;
    float _pX = 0.f;
    engine::Vec3 _touchStartX{};
    float _minX = 0.f, _maxX = 0.f;
    engine::Vec3 _posicionCamara{};
    engine::Transform* _posicionDerecha = nullptr;
    engine::Vec3 _positionClamp{}, _positionSmooth{};
    float _divisionScaleCamera = 0.f;
    float _fovEncuadre = 0.f;       // the field of view the current framing glides to
    bool _encuadrando = false;      // the framing glide is still running
    bool _pulsacionAjena = false;   // the pointer held now was taken by an ability tap
    bool _vueltaPendiente = false;  // launched, untouched since: return once the pouch is loaded
    bool _volviendo = false;        // gliding back to the framing
    float _velocidadVueltaFov = 0.f;
    float _suelo = 0.f;
    engine::Tween _tweenShake;
    engine::Tween _tweenTime;
};

}  // namespace Juego1
