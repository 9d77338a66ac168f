/*
 * Moves a camera rig and the lens on it, choosing between the framing glide, following pelota, the
 * player's pan or pinch, and the glide back. Resetear starts the framing with two tweens, and
 * CamaraEmpezar then opens the limits and the controls. On each frame Update handles input first,
 * then the return or the follow, and writes the height last, since that depends on the final field
 * of view. Honda switches activador and activador2 directly, and the flags shared with it live in
 * EstadoPartida.
 */
#include "gameplay/Camara.h"

#include <cmath>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "economy/DatosSO.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "gameplay/EncuadreCamara.h"
#include "gameplay/Honda.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

namespace {

constexpr float kZ = EncuadreCamara::kProfundidad;
constexpr float kAnchuraEncuadre = 0.4f;  // sideways limits when a framing ends
constexpr float kAnchuraPaneo = 0.5f;     // and once the player pans or pinches

}  // namespace

// Returns null without a registry or catalogue, or when the level number is outside the list;
// Resetear then frames the view the camera already has.
const NivelesSo* Camara::NivelActual() const {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = EstadoPartida::Actual().nivel;
    if (!catalogo || nivel < 0 || nivel >= static_cast<int>(catalogo->nivelesSo.size())) return nullptr;
    return &catalogo->nivelesSo[static_cast<size_t>(nivel)];
}

float Camara::X() const {
    return _partes.transform ? _partes.transform->LocalPosition().x : 0.f;
}

float Camara::Fov() const {
    return _partes.mainCamera ? _partes.mainCamera->FieldOfView() : EncuadreCamara::kFovMin;
}

void Camara::SetFov(float fov) {
    if (_partes.mainCamera) _partes.mainCamera->SetFieldOfView(fov);
}

void Camara::Armar(const Partes& partes) {
    RESORTERA_ASSERT(partes.transform, "Camara: the rig (transform) is missing");
    RESORTERA_ASSERT(partes.mainCamera, "Camara: the lens (mainCamera) is missing");
    _partes = partes;
}

void Camara::Awake() {
    EstadoPartida::Actual().camara = this;
    EstadoPartida::Actual().efectosCamara = this;
    _divisionScaleCamera = 1.f / (EncuadreCamara::kFovMax - EncuadreCamara::kFovMin);
    SetFov(EncuadreCamara::kFovMin);
    if (_partes.transform)
        _partes.transform->SetLocalPosition(
            {0.f, EncuadreCamara::Altura(EncuadreCamara::kFovMin, _posYMin, _posYMax), kZ});
    // With the follow's lead of 10, SmoothCamera aims at x 20 for this marker, and stops sooner
    // where _maxX is smaller.
    engine::GameObject& marcador = engine::World::Get().CreateObject("PosicionDerecha");
    marcador.transform().SetPosition({10.f, 0.f, 0.f});
    _posicionDerecha = &marcador.transform();
}

void Camara::OnDestroy() {
    // Clears just its own registration, so a camera that has since taken the place keeps it.
    if (EstadoPartida::Actual().camara == this) EstadoPartida::Actual().camara = nullptr;
    if (EstadoPartida::Actual().efectosCamara == this) EstadoPartida::Actual().efectosCamara = nullptr;
}

void Camara::Start() {
    // Built once, paused and with auto-kill off, so that Shake can restart the same tween each
    // time.
    if (_partes.mainCamera)
        _tweenShake = engine::Tweens::ShakeRotation(_partes.mainCamera->transform(), 0.7f, {3.f, 0.f, 3.f},
                                                    50, 90.f, true)
                          .SetEase(engine::Ease::Linear)
                          .SetId(kIdTweenTemblor)
                          .SetAutoKill(false)
                          .Pause();
    // The two yoyo loops take the time scale down to 0.5 and back to where it started.
    _tweenTime = engine::Tweens::To([] { return engine::Time::TimeScale(); },
                                    [](float v) { engine::Time::SetTimeScale(v); }, 0.5f, 0.2f)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetId(kIdTweenCamaraLenta)
                     .SetAutoKill(false)
                     .Pause();
    Resetear();
}

void Camara::Clear() {
    activador = false;
    activador2 = false;
}

void Camara::Shake() {
    if (Comodidad::MovimientoReducido()) return;
    _tweenShake.Restart();
}

void Camara::EfectoTiempo() {
    if (Comodidad::MovimientoReducido()) return;
    _tweenTime.Restart();
    AudioManagerSO::TweenAudioEfecto();
}

void Camara::SeguirTrasToque() {
    activador = true;
    _volviendo = false;
    _pulsacionAjena = true;
}

void Camara::PosicionDerecha() {
    // This changes the target alone; the rig moves towards it while activador is on.
    pelota = _posicionDerecha;
}

void Camara::Resetear() {
    pelota = nullptr;
    currentVelocityX = 0.f;
    activador = false;
    activador2 = false;
    _pulsacionAjena = false;
    _vueltaPendiente = _volviendo = false;
    // The flags above are cleared even without a rig, but there is nothing to frame.
    if (!_partes.transform) return;
    _partes.transform->SetLocalEulerAngles({0, 0, 0});
    const NivelesSo* nivel = NivelActual();
    const float x = nivel ? nivel->posicionCamara.x : _partes.transform->LocalPosition().x;
    const float f = nivel ? nivel->sizeCamera : Fov();
    _suelo = nivel ? nivel->posicionHonda.y : _partes.transform->LocalPosition().y;
    _posicionCamara = {x, EncuadreCamara::Altura(f, _posYMin, _posYMax), kZ};
    // Both limits sit on the framing x during the glide, until CamaraEmpezar or Posicion opens
    // them around it.
    _minX = _maxX = x;
    _fovEncuadre = f;
    _encuadrando = true;
    // Height is linear in the field of view and both tweens are linear over the same time, so this
    // movement fits the height that Update derives on each frame.
    engine::Tweens::LocalMove(*_partes.transform, _posicionCamara, kTiempoEncuadre)
        .SetEase(engine::Ease::Linear);
    // Without a lens there is no tween whose end could open the controls, so the framing ends at
    // once.
    if (!_partes.mainCamera) {
        CamaraEmpezar();
        return;
    }
    engine::TweenFieldOfView(*_partes.mainCamera, f, kTiempoEncuadre)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { CamaraEmpezar(); });
}

void Camara::CamaraEmpezar() {
    _encuadrando = false;
    activador = true;
    activador2 = true;
    const float media = EncuadreCamara::MediaAnchura(Fov(), kAnchuraEncuadre);
    _minX = _posicionCamara.x - media;
    _maxX = _posicionCamara.x + media;
}

void Camara::AumentoLanzar() {
    if (!_partes.mainCamera) return;
    const float fov = Fov();
    if (fov == EncuadreCamara::kFovMin) return;
    const float cerca = engine::Clamp(fov - 3.f, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax);
    // During the framing glide the view is on its way: the punch returns to where the glide ends.
    const float vuelta = _encuadrando ? _fovEncuadre : fov;
    // From fov 110 the view narrows to 107 in 0.5 s, and the second tween brings it back after a
    // delay of 1 s. From 102 the clamp stops it at 100.
    engine::TweenFieldOfView(*_partes.mainCamera, cerca, 0.5f);
    engine::TweenFieldOfView(*_partes.mainCamera, vuelta, 0.3f).SetDelay(1.f);
}

// A new launch also cancels a return still under way; Update starts the next one when its
// conditions are met.
void Camara::EsperarVuelta() {
    _vueltaPendiente = true;
    _volviendo = false;
}

void Camara::Volver() {
    const float dt = engine::Time::DeltaTime();
    // The return and the follow share currentVelocityX, which is why Update zeroes it before the
    // return starts.
    const float x = EncuadreCamara::SuavizadoCritico(_partes.transform->LocalPosition().x, _posicionCamara.x,
                                                     currentVelocityX, kTiempoVuelta, dt);
    const float fov =
        EncuadreCamara::SuavizadoCritico(Fov(), _fovEncuadre, _velocidadVueltaFov, kTiempoVuelta, dt);
    SetFov(engine::Clamp(fov, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax));
    _partes.transform->SetLocalPosition({x, _altura, kZ});
    // Must follow SetFov, because the sideways limits are computed from the new field of view.
    Posicion();
    // The spring slows as it nears its target, so the last 0.005 units and 0.01 degrees are closed
    // in one step. Otherwise _volviendo would stay set for longer and hold back the follow.
    if (std::abs(x - _posicionCamara.x) < 0.005f && std::abs(fov - _fovEncuadre) < 0.01f) {
        _partes.transform->SetLocalPosition({_posicionCamara.x, _altura, kZ});
        SetFov(_fovEncuadre);
        _volviendo = false;
    }
}

void Camara::Zoom(float increment) {
    SetFov(engine::Clamp(Fov() - increment, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax));
    Posicion();
}

void Camara::Posicion() {
    // At fov 110 the rig may move 0.5 * 8 = 4 units to each side; widening the view shrinks this
    // and can pull the rig inwards.
    const float media = EncuadreCamara::MediaAnchura(Fov(), kAnchuraPaneo);
    _minX = _posicionCamara.x - media;
    _maxX = _posicionCamara.x + media;
    if (!_partes.transform) return;
    const float x = engine::Clamp(_partes.transform->LocalPosition().x, _minX, _maxX);
    _positionClamp = {x, _altura, kZ};
    _partes.transform->SetLocalPosition(_positionClamp);
}

// Needs both the rig and pelota, which Update checks before the call. With pelota at x 3 the
// spring aims at 13.
void Camara::SmoothCamera() {
    const float actual = _partes.transform->LocalPosition().x;
    const float s =
        EncuadreCamara::SuavizadoCritico(actual, pelota->Position().x + kAdelantoSeguimiento,
                                         currentVelocityX, kTiempoSuavizado, engine::Time::DeltaTime());
    _pX = s;
    // Only ever to the right, and never past the limit.
    const float x = engine::Clamp(s, actual, _maxX);
    _positionSmooth = {x, _altura, kZ};
    _partes.transform->SetLocalPosition(_positionSmooth);
}

// Does nothing when lens and rig are the same transform, since the lift would then overwrite the
// rig's own position.
void Camara::ElevarLente() {
    if (!_partes.mainCamera || !_partes.transform || &_partes.mainCamera->transform() == _partes.transform)
        return;
    const float media = _partes.mainCamera->HalfHeightAt(-kZ);
    // With the ground at -4 and a half height of 10, the wanted centre is -4 + 10 * 0.54 = 1.4: a
    // rig at -3 gets a lift of 4.4, and one at 1.5 gets none.
    const float y = EncuadreCamara::ElevacionLente(_suelo, media, _partes.transform->LocalPosition().y);
    _partes.mainCamera->transform().SetLocalPosition({0.f, y, 0.f});
}

void Camara::Update() {
    // Runs before the early return, so the lens keeps its lift while the game is paused or the
    // slingshot is in use.
    ElevarLente();
    if (EstadoJuegos::ModoEnPausa() || EstadoPartida::Actual().usandoHonda || !_partes.transform) return;

    if (engine::Input::TouchCount() == 2 && activador2) {
        activador = false;
        _vueltaPendiente = _volviendo = false;
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        // The difference is between squared distances: fingers going from 300 to 310 pixels apart
        // give 6100, which kFactorPinza turns into 0.61 degrees.
        const float d1 = (a.position - b.position).SqrLength();
        const float d0 = ((a.position - a.delta) - (b.position - b.delta)).SqrLength();
        Zoom((d1 - d0) * kFactorPinza);
    } else if (const float rueda = engine::Input::WheelPinch(); rueda != 0.f && activador2) {
        // The desktop's wheel stands in for the pinch.
        activador = false;
        _vueltaPendiente = _volviendo = false;
        Zoom(rueda * kFactorPinza);
    }
    const engine::Vec2 puntero = engine::Input::PointerPosition();
    if (engine::Input::PointerWentDown() && !_pulsacionAjena) {
        activador = false;
        // The player took the camera: it stays where they leave it.
        _vueltaPendiente = _volviendo = false;
        // The press point stays fixed while the pointer is held, so the offset from it sets a
        // speed: a tenth of the view moves the rig 5 units per second.
        if (_partes.mainCamera)
            _touchStartX = _partes.mainCamera->ScreenToViewportPoint({puntero.x, puntero.y, 0.f});
    }
    // Cleared after the press test, so an ability's tap is ignored until its release and the next
    // press counts as the player's.
    if (!engine::Input::PointerHeld()) _pulsacionAjena = false;
    if (engine::Input::PointerHeld() && activador2 && !_pulsacionAjena) {
        activador = false;
        if (_partes.mainCamera) {
            const engine::Vec3 ahora = _partes.mainCamera->ScreenToViewportPoint({puntero.x, puntero.y, 0.f});
            _partes.transform->SetLocalPosition(_partes.transform->LocalPosition() +
                                                (_touchStartX - ahora) *
                                                    (engine::Time::DeltaTime() * kVelocidadPaneo));
        }
        // Brings x back inside the limits and undoes any change the pan made to y and z.
        Posicion();
    }
    if (_vueltaPendiente && EstadoPartida::Actual().isPickable && !_encuadrando &&
        Comodidad::VueltaCamara()) {
        _vueltaPendiente = false;
        _volviendo = true;
        activador = false;
        currentVelocityX = _velocidadVueltaFov = 0.f;
    }
    // The return wins over the follow, so the two never move the rig in the same frame.
    if (_volviendo)
        Volver();
    else if (pelota && activador)
        SmoothCamera();
    // With the default heights, fov 109 is halfway and gives -0.75.
    _altura = EncuadreCamara::Altura(Fov(), _posYMin, _posYMax);
    const engine::Vec3 p = _partes.transform->LocalPosition();
    _partes.transform->SetLocalPosition({p.x, _altura, kZ});
    // Repeated because the field of view and the rig's height may have changed since the first
    // call.
    ElevarLente();
}

}  // namespace Juego1
