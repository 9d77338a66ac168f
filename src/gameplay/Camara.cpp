#include "gameplay/Camara.h"

#include <cmath>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "core/EstadoJuegos.h"
#include "core/IdsTweens.h"
#include "economy/DatosSO.h"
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

const NivelesSo* Camara::NivelActual() const {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = LevelManagerSO::nivel;
    if (!catalogo || nivel < 0 || nivel >= static_cast<int>(catalogo->nivelesSo.size())) return nullptr;
    return &catalogo->nivelesSo[static_cast<size_t>(nivel)];
}

float Camara::X() const {
    return _transform ? _transform->LocalPosition().x : 0.f;
}

float Camara::Fov() const {
    return mainCamera ? mainCamera->FieldOfView() : EncuadreCamara::kFovMin;
}

void Camara::SetFov(float fov) {
    if (mainCamera) mainCamera->SetFieldOfView(fov);
}

void Camara::Awake() {
    camara = this;
    IEfectosCamara::camara = this;
    _divisionScaleCamera = 1.f / (EncuadreCamara::kFovMax - EncuadreCamara::kFovMin);
    SetFov(EncuadreCamara::kFovMin);
    if (_transform)
        _transform->SetLocalPosition(
            {0.f, EncuadreCamara::Altura(EncuadreCamara::kFovMin, _posYMin, _posYMax), kZ});
    engine::GameObject& marcador = engine::World::Get().CreateObject("PosicionDerecha");
    marcador.transform().SetPosition({10.f, 0.f, 0.f});
    _posicionDerecha = &marcador.transform();
}

void Camara::OnDestroy() {
    if (camara == this) camara = nullptr;
    if (IEfectosCamara::camara == this) IEfectosCamara::camara = nullptr;
}

void Camara::Start() {
    if (mainCamera)
        _tweenShake =
            engine::Tweens::ShakeRotation(mainCamera->transform(), 0.7f, {3.f, 0.f, 3.f}, 50, 90.f, true)
                .SetEase(engine::Ease::Linear)
                .SetId(kIdTweenTemblor)
                .SetAutoKill(false)
                .Pause();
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
    pelota = _posicionDerecha;
}

void Camara::Resetear() {
    pelota = nullptr;
    currentVelocityX = 0.f;
    activador = false;
    activador2 = false;
    _pulsacionAjena = false;
    _vueltaPendiente = _volviendo = false;
    if (!_transform) return;
    _transform->SetLocalEulerAngles({0, 0, 0});
    const NivelesSo* nivel = NivelActual();
    const float x = nivel ? nivel->posicionCamara.x : _transform->LocalPosition().x;
    const float f = nivel ? nivel->sizeCamera : Fov();
    _suelo = nivel ? nivel->posicionHonda.y : _transform->LocalPosition().y;
    _posicionCamara = {x, EncuadreCamara::Altura(f, _posYMin, _posYMax), kZ};
    _minX = _maxX = x;
    _fovEncuadre = f;
    _encuadrando = true;
    engine::Tweens::LocalMove(*_transform, _posicionCamara, kTiempoEncuadre).SetEase(engine::Ease::Linear);
    if (!mainCamera) {
        CamaraEmpezar();
        return;
    }
    engine::TweenFieldOfView(*mainCamera, f, kTiempoEncuadre)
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
    if (!mainCamera) return;
    const float fov = Fov();
    if (fov == EncuadreCamara::kFovMin) return;
    const float cerca = engine::Clamp(fov - 3.f, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax);
    // During the framing glide the view is on its way: the punch returns to where the glide ends.
    const float vuelta = _encuadrando ? _fovEncuadre : fov;
    engine::TweenFieldOfView(*mainCamera, cerca, 0.5f);
    engine::TweenFieldOfView(*mainCamera, vuelta, 0.3f).SetDelay(1.f);
}

void Camara::EsperarVuelta() {
    _vueltaPendiente = true;
    _volviendo = false;
}

void Camara::Volver() {
    const float dt = engine::Time::DeltaTime();
    const float x = EncuadreCamara::SuavizadoCritico(_transform->LocalPosition().x, _posicionCamara.x,
                                                     currentVelocityX, kTiempoVuelta, dt);
    const float fov =
        EncuadreCamara::SuavizadoCritico(Fov(), _fovEncuadre, _velocidadVueltaFov, kTiempoVuelta, dt);
    SetFov(engine::Clamp(fov, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax));
    _transform->SetLocalPosition({x, _altura, kZ});
    Posicion();
    if (std::abs(x - _posicionCamara.x) < 0.005f && std::abs(fov - _fovEncuadre) < 0.01f) {
        _transform->SetLocalPosition({_posicionCamara.x, _altura, kZ});
        SetFov(_fovEncuadre);
        _volviendo = false;
    }
}

void Camara::Zoom(float increment) {
    SetFov(engine::Clamp(Fov() - increment, EncuadreCamara::kFovMin, EncuadreCamara::kFovMax));
    Posicion();
}

void Camara::Posicion() {
    const float media = EncuadreCamara::MediaAnchura(Fov(), kAnchuraPaneo);
    _minX = _posicionCamara.x - media;
    _maxX = _posicionCamara.x + media;
    if (!_transform) return;
    const float x = engine::Clamp(_transform->LocalPosition().x, _minX, _maxX);
    _positionClamp = {x, _altura, kZ};
    _transform->SetLocalPosition(_positionClamp);
}

void Camara::SmoothCamera() {
    const float actual = _transform->LocalPosition().x;
    const float s =
        EncuadreCamara::SuavizadoCritico(actual, pelota->Position().x + kAdelantoSeguimiento,
                                         currentVelocityX, kTiempoSuavizado, engine::Time::DeltaTime());
    _pX = s;
    // Only ever to the right, and never past the limit.
    const float x = engine::Clamp(s, actual, _maxX);
    _positionSmooth = {x, _altura, kZ};
    _transform->SetLocalPosition(_positionSmooth);
}

void Camara::ElevarLente() {
    if (!mainCamera || !_transform || &mainCamera->transform() == _transform) return;
    const float media = mainCamera->HalfHeightAt(-kZ);
    const float y = EncuadreCamara::ElevacionLente(_suelo, media, _transform->LocalPosition().y);
    mainCamera->transform().SetLocalPosition({0.f, y, 0.f});
}

void Camara::Update() {
    ElevarLente();
    if (EstadoJuegos::ModoEnPausa() || Honda::usandoHonda || !_transform) return;

    if (engine::Input::TouchCount() == 2 && activador2) {
        activador = false;
        _vueltaPendiente = _volviendo = false;
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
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
        if (mainCamera) _touchStartX = mainCamera->ScreenToViewportPoint({puntero.x, puntero.y, 0.f});
    }
    if (!engine::Input::PointerHeld()) _pulsacionAjena = false;
    if (engine::Input::PointerHeld() && activador2 && !_pulsacionAjena) {
        activador = false;
        if (mainCamera) {
            const engine::Vec3 ahora = mainCamera->ScreenToViewportPoint({puntero.x, puntero.y, 0.f});
            _transform->SetLocalPosition(_transform->LocalPosition() +
                                         (_touchStartX - ahora) *
                                             (engine::Time::DeltaTime() * kVelocidadPaneo));
        }
        Posicion();
    }
    if (_vueltaPendiente && Honda::isPickable && !_encuadrando && Comodidad::VueltaCamara()) {
        _vueltaPendiente = false;
        _volviendo = true;
        activador = false;
        currentVelocityX = _velocidadVueltaFov = 0.f;
    }
    if (_volviendo)
        Volver();
    else if (pelota && activador)
        SmoothCamera();
    _altura = EncuadreCamara::Altura(Fov(), _posYMin, _posYMax);
    const engine::Vec3 p = _transform->LocalPosition();
    _transform->SetLocalPosition({p.x, _altura, kZ});
    ElevarLente();
}

}  // namespace Juego1
