/*
 * Runs the slingshot: ArrastreHonda passes on the drag events, and Honda turns them into the
 * pouch's place, the aim and the force. Each Drag step leaves its results in _direction, _size,
 * _fuerza and _radio, and DragEnd uses them to launch the character or to refuse the shot and say
 * why. Either way out of an accepted drag sends the pouch home through ResetearPosiciones.
 * EstadoPartida holds the flags shared with the camera: usandoHonda while a pull lasts, and
 * isPickable while one may start.
 */
#include "gameplay/Honda.h"

#include <algorithm>

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "core/TagManager.h"
#include "economy/DatosSO.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Camara.h"
#include "gameplay/Personaje.h"
#include "gameplay/PoolPersonajeSO.h"
#include "hud/HudPoderes.h"

namespace Juego1 {

namespace {

constexpr float kDuracionRegreso = 0.25f;
constexpr float kGiroReposo = -90.f;         // the pouch's turn at rest
constexpr float kProfundidadPuntero = 10.f;  // the camera's distance to the play plane

void Camaras(bool activador, bool activador2) {
    if (Camara* c = EstadoPartida::Actual().camara) {
        c->activador = activador;
        c->activador2 = activador2;
    }
}

}  // namespace

// A fixed level above 0 wins over the saved progress, and with neither the level is 1.
int Honda::NivelHondaEnVigor() {
    if (EstadoPartida::Actual().nivelHondaFijo > 0) return EstadoPartida::Actual().nivelHondaFijo;
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    return progreso ? progreso->Data2().NivelHonda() : 1;
}

// Levels count from 1 and the table from 0. A level of 0 or less gets the first force and one past
// the end gets the last; the table needs at least one entry for the clamp to be valid.
float Honda::FuerzaParaNivel(int nivelHonda) const {
    const int i = std::clamp(nivelHonda, 1, static_cast<int>(_nivelHondaFuerza.size())) - 1;
    return _nivelHondaFuerza[static_cast<size_t>(i)];
}

void Honda::Armar(const Partes& partes) {
    RESORTERA_ASSERT(partes.transformPadre, "Honda: the root (transformPadre) is missing");
    RESORTERA_ASSERT(partes.transform, "Honda: the pouch (transform) is missing");
    RESORTERA_ASSERT(partes.posicionRespawn, "Honda: the pouch's rest point (posicionRespawn) is missing");
    _partes = partes;
}

void Honda::Awake() {
    EstadoPartida::Actual().honda = this;
}

void Honda::OnDestroy() {
    // Another slingshot may have registered since, and its entry must stay.
    if (EstadoPartida::Actual().honda == this) EstadoPartida::Actual().honda = nullptr;
}

void Honda::Start() {
    MedirReposo();
    _activarLaser = false;
    if (_partes.lineRenderer) _partes.lineRenderer->SetPositionCount(TiroHonda::kPuntosTrayectoria);
    _fuerzaMaxima = FuerzaParaNivel(NivelHondaEnVigor());
    if (!_partes.rotacionHonda) return;
    _rotacionInicialHonda = _partes.rotacionHonda->LocalEulerAngles();
    const engine::Vec3 r = _rotacionInicialHonda;
    // The wobble after a shot: five turns of 0.15 s, so 0.75 s in all, ending at 0. It stays alive
    // so that DragEnd can restart it.
    _animacion = engine::Tweens::NewSequence().SetAutoKill(false).SetId(kIdTweenHonda).Pause();
    for (float z : {-10.f, 10.f, -5.f, 5.f, 0.f})
        _animacion.Append(engine::Tweens::LocalRotate(*_partes.rotacionHonda, {r.x, r.y, z}, 0.15f));
    _animacion.SetTarget(_partes.rotacionHonda->Owner());
}

// Start and PonerEnReposo both call this, and the first call wins. Measuring again later could
// take a pulled pouch for the rest position.
void Honda::MedirReposo() {
    if (!_partes.transform || _reposoMedido) return;
    _cueroInicial = _partes.transform->LocalPosition();
    _reposoMedido = true;
}

void Honda::ActualizarPosicionAnchor() {
    PonerEnReposo();
    if (_partes.posicionRespawn) _anchorPos = _partes.posicionRespawn->Position().xy();
    MostrarTrayectoria(false);
}

void Honda::PonerEnReposo() {
    // A restart kills the pouch's way back mid-flight: the rest point (the anchor) rides on the pouch,
    // so the pouch goes home before the anchor is read.
    MedirReposo();
    if (_partes.transform) {
        // Any running tween goes first, or it would move the pouch off the rest position set next.
        engine::Tweens::Kill(_partes.transform->Owner());
        _partes.transform->SetLocalPosition(_cueroInicial);
        _partes.transform->SetLocalEulerAngles({0, 0, kGiroReposo});
    }
    if (_partes.rotacionIzquierda) _partes.rotacionIzquierda->SetLocalEulerAngles({0, 0, 0});
    if (_partes.rotacionDerecha) _partes.rotacionDerecha->SetLocalEulerAngles({0, 0, 0});
}

void Honda::MostrarTrayectoria(bool mostrar) {
    if (_partes.lineRenderer) _partes.lineRenderer->SetEnabled(mostrar);
}

// Asked at the start, at each step and at the release, because the game can leave play in the
// middle of a pull.
bool Honda::Aceptado() const {
    return EstadoPartida::Actual().isPickable && EstadoJuegos::ModoEnJuego();
}

void Honda::DragBegin(engine::Vec2) {
    // Cleared first, so a refused start is seen as such and Drag can try again at later steps.
    _arrastreAceptado = false;
    EmpezarArrastre();
}

void Honda::EmpezarArrastre() {
    if (!Aceptado()) return;
    _arrastreAceptado = true;
    // Only this drag's steps count: nothing of the previous shot's pull or aim may launch this one.
    _size = 0.f;
    _direction = {};
    _fuerza = TiroHonda::kFuerzaMinima;
    _radio = TiroHonda::kRadioCono;
    // Camara::Update returns early while this is set, so the pulling finger does not pan the view
    // as well.
    EstadoPartida::Actual().usandoHonda = true;
    if (_activarLaser) MostrarTrayectoria(true);
    if (HudPoderes* hud = EstadoPartida::Actual().hudPoderes) hud->HudPoderesAnimacionAbajo();
}

void Honda::Drag(engine::Vec2 pantalla) {
    // A finger that took the pouch before the character sat in it starts pulling from here.
    if (!_arrastreAceptado) EmpezarArrastre();
    if (!_arrastreAceptado || !Aceptado() || !_partes.transform) return;
    Camaras(false, false);
    // Prefers the game camera's lens and falls back on the main camera; with neither, _mousePos
    // keeps its last value.
    const engine::Camera* camara =
        EstadoPartida::Actual().camara ? EstadoPartida::Actual().camara->PartesArmadas().mainCamera : nullptr;
    if (!camara) camara = engine::Camera::Main();
    if (camara) _mousePos = camara->ScreenToWorldPoint({pantalla.x, pantalla.y, kProfundidadPuntero}).xy();
    // Points from the anchor to the finger, so the launch and the plotted path use its negative.
    _direction = _mousePos - _anchorPos;
    _rotacion = TiroHonda::Rotacion(_direction);
    // Read before the pouch moves below, so this is the squared pull that the previous step left.
    _size = (_anchorPos - _partes.transform->Position().xy()).SqrLength();

    // The radius is the one the previous step left: the cone test below decides the next one.
    const engine::Vec2 bolsa = TiroHonda::PosicionBolsa(_anchorPos, _mousePos, _radio);
    _partes.transform->SetPosition({bolsa.x, bolsa.y, 0.f});

    // Outside the cone the pouch is levelled and the force drops to the minimum. The radius set
    // here shapes the next step and also tells DragEnd why a pull was refused.
    if (TiroHonda::FueraDelCono(_rotacion, rotacionMin, rotacionMax)) {
        _radio = TiroHonda::kRadioFueraCono;
        _partes.transform->SetLocalEulerAngles({0, 0, 0});
        _fuerza = TiroHonda::kFuerzaMinima;
    } else {
        _radio = TiroHonda::kRadioCono;
        // 0.1 is a squared distance, about 0.32 units; nearer to the anchor a tiny finger movement
        // would swing the angle widely, so the turn is left alone.
        if (_size > 0.1f) _partes.transform->SetEulerAngles({0, 0, _rotacion});
        // The force comes from the place just computed for the pouch, not from _size, which is one
        // step older.
        _fuerza = TiroHonda::Fuerza((bolsa - _anchorPos).SqrLength(), _fuerzaMaxima);
    }

    const bool suficiente = _size > TiroHonda::kUmbralTiro;
    _tensada = true;
    // A pull too short to launch shows no tension, whatever its force.
    _tension = suficiente ? TiroHonda::Tension(_fuerza, _fuerzaMaxima) : 0.f;
    _colorBanda = TiroHonda::ColorBanda(_tension, suficiente);

    const float giro = _partes.transform->RotationZ();
    if (_partes.rotacionIzquierda) _partes.rotacionIzquierda->SetEulerAngles({0, 0, giro});
    if (_partes.rotacionDerecha) _partes.rotacionDerecha->SetEulerAngles({0, 0, giro});

    if (_partes.rotacionHonda) {
        // The tilt grows with the sideways pull up to 10 degrees: x of 0.2 gives 4, and -3 gives
        // 10. Beyond 0.5 to the right it is 0.
        const float inclinacion =
            _direction.x <= 0.5f ? 10.f * std::min(1.f, std::abs(2.f * _direction.x)) : 0.f;
        _partes.rotacionHonda->SetLocalEulerAngles({0, 0, inclinacion});
    }

    if (!_activarLaser) return;
    // The same threshold as in DragEnd, so the path shows for a pull long enough to launch.
    if (_size > TiroHonda::kUmbralTiro) {
        MostrarTrayectoria(true);
        Plot();
    } else {
        MostrarTrayectoria(false);
    }
}

void Honda::Plot() {
    if (!_partes.personajes || EstadoPartida::Actual().count < 0) return;
    Personaje* personaje = _partes.personajes->Personaje();
    if (!personaje) return;
    const engine::Vec2 p = personaje->transform().Position().xy();
    // The same velocity that DragEnd hands to LanzarPersonaje, so the line shows the shot a
    // release would give.
    const engine::Vec2 v = -_direction.Normalized() * _fuerza;
    // The character's own gravity scale bends the path; without a body the plain gravity is used.
    const float escala = personaje->_rb ? personaje->_rb->GravityScale() : 1.f;
    const engine::Vec2 g = engine::Physics::Gravity() * escala;
    for (int i = 0; i < TiroHonda::kPuntosTrayectoria; ++i) {
        _results[static_cast<size_t>(i)] =
            TiroHonda::PuntoTrayectoria(p, v, g, i, engine::Time::kFixedDeltaTime);
        if (_partes.lineRenderer) _partes.lineRenderer->SetPosition(i, _results[static_cast<size_t>(i)]);
    }
}

void Honda::DragEnd() {
    // Cleared before any check, so a refused release also gives the camera back.
    EstadoPartida::Actual().usandoHonda = false;
    const bool aceptado = _arrastreAceptado;
    _arrastreAceptado = false;
    if (!aceptado || !Aceptado()) {
        if (EstadoPartida::Actual().alRechazar) EstadoPartida::Actual().alRechazar(Rechazo::NoListo);
        return;
    }
    if (_size > TiroHonda::kUmbralTiro) {
        // Set before the launch, so no new pull is accepted while this character leaves.
        EstadoPartida::Actual().isPickable = false;
        if (_partes.personajes && EstadoPartida::Actual().count >= 0)
            if (Personaje* personaje = _partes.personajes->Personaje())
                personaje->LanzarPersonaje(-_direction.Normalized() * _fuerza);
        if (_activarLaser) MostrarTrayectoria(false);
        ResetearPosiciones(false);
        // After a shot the camera may follow, but the player cannot pan or pinch yet.
        Camaras(true, false);
        _animacion.Restart();
        return;
    }
    // The radius left by the last step tells the two refusals apart: aimed outside the cone, or
    // pulled too little.
    if (EstadoPartida::Actual().alRechazar)
        EstadoPartida::Actual().alRechazar(_radio == TiroHonda::kRadioFueraCono ? Rechazo::FueraDelCono
                                                                                : Rechazo::Corto);
    if (_activarLaser) MostrarTrayectoria(false);
    AudioManagerSO::AudioEfectos(SonidoEfecto::kRetroceso);
    if (EstadoPartida::Actual().count >= 0)
        if (HudPoderes* hud = EstadoPartida::Actual().hudPoderes) hud->HudPoderesAnimacionArriba();
    ResetearPosiciones(true);
    if (_partes.rotacionHonda)
        engine::Tweens::LocalRotate(*_partes.rotacionHonda, _rotacionInicialHonda, kDuracionRegreso);
    // After a refused pull there is nothing to follow, so the view goes back to the player.
    Camaras(false, true);
}

void Honda::ResetearPosiciones(bool activarIsPickable) {
    _colorBanda = {1, 1, 1, 1};
    _tensada = false;
    _tension = 0.f;
    if (_partes.transform) {
        // isPickable is written when the pouch arrives, 0.25 s later: true after a refused pull
        // and false after a shot. A value set during the glide is overwritten.
        engine::Tweens::LocalMove(*_partes.transform, _cueroInicial, kDuracionRegreso)
            .OnComplete([activarIsPickable] { EstadoPartida::Actual().isPickable = activarIsPickable; });
        engine::Tweens::LocalRotate(*_partes.transform, {0, 0, kGiroReposo}, kDuracionRegreso);
    }
    // The two side parts snap back at once while the pouch is still gliding.
    if (_partes.rotacionIzquierda) _partes.rotacionIzquierda->SetLocalEulerAngles({0, 0, 0});
    if (_partes.rotacionDerecha) _partes.rotacionDerecha->SetLocalEulerAngles({0, 0, 0});
}

void Honda::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(TagManager::TAG_SONIDO_ELASTICO))
        AudioManagerSO::AudioEfectos(SonidoEfecto::kElastico);
}

// Events are dropped while _honda is null, here and in the three methods below.
void ArrastreHonda::OnDragBegin(const engine::PointerEvent& e) {
    if (_honda) _honda->DragBegin(e.position);
}
void ArrastreHonda::OnDrag(const engine::PointerEvent& e) {
    if (_honda) _honda->Drag(e.position);
}
void ArrastreHonda::OnDragEnd(const engine::PointerEvent&) {
    if (_honda) _honda->DragEnd();
}
void ArrastreHonda::OnTriggerEnter(engine::Collider& other) {
    if (_honda) _honda->OnTriggerEnter(other);
}

}  // namespace Juego1
