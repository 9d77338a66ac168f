/*
 * Carries one slingshot character through its turn: idle hops while waiting, the move into the
 * pouch, the launch, an optional tapped ability, and the retreat that hides the object.
 * ResetearValoresPelota returns the object to a known state, undoing what the last flight changed.
 * LanzarPersonaje starts a timed routine that arms the colliders and the ability and finally
 * retires the character; a tap stops that routine and the chosen ability normally starts a shorter
 * one. _activableHabilidad gates the tap, and the match-wide state (camera, HUD, shots left) is
 * read from EstadoPartida.
 */
#include "gameplay/Personaje.h"

#include <algorithm>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "gameplay/PoolPersonajeSO.h"
#include "gameplay/TutorialJuego.h"
#include "gameplay/UIManagerJuego.h"
#include "hud/HudPoderes.h"
#include "world/Capas.h"
#include "world/ObjectPoolingSo.h"

namespace Juego1 {

namespace {

constexpr float kVelocidadContacto2 = 50.f;  // squared relative speed of a contact that bursts particles
constexpr float kVelocidadAgua2 = 25.f;      // squared speed that counts as diving into water
// Squared like the two above, so no square root is needed: 9 means 3 units per second. It lies
// below the diving threshold, so a slow entry can splash without counting as a dive.
constexpr float kVelocidadSalpicadura2 = 9.f;

// Falls back to level 1 when there is no progress record or the type has no entry. The stored
// value itself is returned unchecked, so a caller that indexes with it must clamp it first.
int NivelMejora(int tipo) {
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso) return 1;
    const auto& niveles = progreso->Data2().NivelesPersonajes();
    if (!niveles || tipo < 0 || tipo >= static_cast<int>(niveles->size())) return 1;
    return (*niveles)[static_cast<size_t>(tipo)];
}

// Looked up at each use and possibly null, so callers test the result before touching it.
Camara* Cam() {
    return EstadoPartida::Actual().camara;
}

}  // namespace

// Without a HUD every power counts as off. The index is not checked against the array, so it must
// be a valid one.
bool Personaje::PoderActivo(int indice) const {
    const HudPoderes* hud = EstadoPartida::Actual().hudPoderes;
    return hud && hud->poderesActivados[static_cast<size_t>(indice)];
}

void Personaje::Start() {
    _activableHabilidad = false;
    if (_colHabilidad) _colHabilidad->SetEnabled(false);
    // The second circle takes the body's radius, so the two cover the same area.
    if (_colGlobo && _col) _colGlobo->SetRadius(_col->Radius());
    if (_efectoTransparente) _efectoTransparente->Owner().SetActive(false);
    Mostrar(_particulaExplosionHabilidad5, false);
}

// Leaves the object inactive, without a parent, at the origin and with a sleeping kinematic body;
// whoever reuses it has to activate it. Anything a flight or an ability changes on the character
// (mass, radius, tag, scale, sprites) needs its reset here, or it leaks into the next flight.
void Personaje::ResetearValoresPelota() {
    // Comes first: a routine left from the last flight would otherwise reach DesactivarPelota and
    // switch off the reused character.
    StopAllRoutines();
    if (_particulasRastreo) {
        _particulasRastreo->Stop(true);
        _particulasRastreo->gameObject().SetActive(false);
    }
    Mostrar(_particulaPoder4, false);
    Mostrar(_particulaExplosionHabilidad5, false);
    engine::GameObject& self = gameObject();
    self.SetActive(false);
    transform().SetParent(nullptr, false);
    transform().SetPosition({0, 0, 0});
    if (_rb) {
        _rb->SetBodyType(engine::BodyType::Kinematic);
        _rb->Sleep();
        // Levels count from 1 and the table from 0. Level 0 is raised to 1 and reads entry 0; a
        // level past the end reads the last entry.
        const int nivel =
            std::clamp(NivelMejora(tipoDePersonaje), 1, static_cast<int>(_nivelPersonajeMasa.size()));
        // Set outright rather than adjusted, which cancels the mass that abilities 1, 4 and 6 add.
        _rb->SetMass(_nivelPersonajeMasa[static_cast<size_t>(nivel - 1)]);
        _rb->SetGravityScale(kEscalaGravedad);
    }
    if (_col) {
        _col->SetEnabled(false);
        // Habilidad5 turns this collider into a growing trigger used by the effector; these lines
        // make it a solid body of normal size again.
        _col->SetTrigger(false);
        _col->SetRadius(kRadioCuerpo);
        _col->SetUsedByEffector(false);
    }
    self.SetTag(TagManager::TAG_PERSONAJE);
    self.SetLayer(kCapaPersonajes);
    if (_colHabilidad) _colHabilidad->SetEnabled(false);
    // Armed by the last flight: left on, it would sit over the pouch and take the next drag.
    if (_colGlobo) _colGlobo->SetEnabled(false);
    transform().SetLocalEulerAngles({0, 0, 0});
    _activableHabilidad = false;
    _habilidadUsada = false;
    _choco = false;
    if (_trailRenderer) {
        _trailRenderer->SetEmitting(false);
        // Done after the move to the origin, so the next trail does not begin with points from the
        // old flight.
        _trailRenderer->Clear();
    }
    transform().SetLocalScale({1, 1, 1});
    if (_spriteRendererCuerpo) {
        _spriteRendererCuerpo->SetEnabled(true);
        _spriteRendererCuerpo->SetColor({1, 1, 1, 1});
    }
    if (_spriteRendererOjos) _spriteRendererOjos->SetEnabled(true);
}

// Endless idle loop for a waiting character: up and down by a random height in 1 s, with one full
// turn during the first half. The random delay keeps neighbours from hopping in step. The eyes
// change back at that same random time, so at 0.3 s it happens in mid-hop and at 1.5 s half a
// second after landing.
void Personaje::AnimacionPersonajeInicial() {
    const float atPosition = engine::Random::Range(0.3f, 1.5f);
    const float range = engine::Random::Range(0.3f, 1.f);
    engine::Transform& t = transform();
    _animacion.Kill();
    _animacion = engine::Tweens::NewSequence();
    _animacion
        .Insert(0.f, engine::Tweens::LocalMoveY(t, t.LocalPosition().y + range, 0.5f)
                         .SetLoops(2, engine::LoopType::Yoyo))
        .InsertCallback(0.f, [this] { CambioDeSprite(2); })
        .Insert(0.f, engine::Tweens::LocalRotate(t, {0, 0, -360.f}, 0.5f, engine::RotateMode::Literal))
        .InsertCallback(atPosition, [this] { CambioDeSprite(0); })
        .SetTarget(gameObject())
        .SetDelay(atPosition)
        .SetLoops(engine::kInfiniteLoops);
}

// Brings the character into the pouch and opens the slingshot for dragging on arrival. Without a
// slingshot or rest point only the eye loop runs, and no drag is enabled from here.
void Personaje::AnimacionPersonaje() {
    // The idle hop drives the position too and would fight the move to the pouch, so it has to end
    // first.
    _animacion.Kill(true);
    const float atPosition = engine::Random::Range(1.f, 2.f);
    _animacion2.Kill();
    _animacion2 = engine::Tweens::NewSequence();
    _animacion2.InsertCallback(0.f, [this] { CambioDeSprite(2); })
        .InsertCallback(atPosition, [this] { CambioDeSprite(0); })
        .SetTarget(gameObject())
        .SetDelay(atPosition)
        .SetLoops(engine::kInfiniteLoops);
    Honda* honda = EstadoPartida::Actual().honda;
    if (!honda || !honda->PartesArmadas().posicionRespawn) return;
    engine::Transform& t = transform();
    engine::Tweens::Move(t, honda->PartesArmadas().posicionRespawn->Position(), 0.7f).OnComplete([this] {
        // Looked up again because 0.7 s have passed since the move began and the slingshot may
        // have changed or gone.
        Honda* h = EstadoPartida::Actual().honda;
        if (h && h->PartesArmadas().posicionRespawn)
            transform().SetParent(h->PartesArmadas().posicionRespawn, true);
        // If play has stopped meanwhile, the character still sits in the pouch but cannot be
        // picked up.
        if (!EstadoJuegos::ModoEnJuego()) return;
        EstadoPartida::Actual().isPickable = true;
        if (HudPoderes* hud = EstadoPartida::Actual().hudPoderes) {
            hud->poderesActivados[1] = false;
            hud->poderesActivados[2] = false;
            if (EstadoPartida::Actual().count >= 0) hud->HudPoderesAnimacionArriba();
        }
        CambioDeSprite(0);
        AudioManagerSO::AudioEfectosPersonajes(tipoDePersonaje);
    });
    // Lasts 0.25 s longer than the move, so the character can already be picked up while it
    // finishes turning.
    engine::Tweens::LocalRotate(t, {0, 0, -360.f}, 0.95f, engine::RotateMode::Literal);
}

// Pauses just the two looping sequences; the move to the pouch and its spin are separate tweens
// and carry on.
void Personaje::DetenerTweens() {
    _animacion.Pause();
    _animacion2.Pause();
}

// Spends a shot and frees the character from the pouch with the given velocity. The count may drop
// to 0 and still allow another launch: starting from 1, the first launch leaves 0 and the second
// leaves -1, which reports the loss.
void Personaje::LanzarPersonaje(engine::Vec2 velocity) {
    // The eye loop would otherwise keep overwriting the sprites chosen during the flight.
    _animacion2.Kill();
    EstadoPartida::Actual().count -= 1;
    if (_scoreSO) _scoreSO->RestarSpawnScore();
    transform().SetParent(nullptr, true);
    if (_rb) {
        _rb->SetBodyType(engine::BodyType::Dynamic);
        _rb->SetVelocity(velocity);
    }
    // Called after the velocity is set, so the listener receives what the body really holds.
    if (EstadoPartida::Actual().alLanzar)
        EstadoPartida::Actual().alLanzar(*this, transform().Position().xy(),
                                         _rb ? _rb->Velocity() : velocity);
    if (_trailRenderer) _trailRenderer->SetEmitting(true);
    StartRoutine(CorutinaLanzamiento());
    if (EstadoPartida::Actual().count < 0)
        if (UIManagerJuego* ui = EstadoPartida::Actual().uI) ui->Perdiste();
    CambioDeSprite(2);
    // The handle is kept so that a tap can stop this turn before an ability sets its own angle.
    _rotate = engine::Tweens::Rotate(transform(), {0, 0, 0}, 1.f);
    if (Camara* c = Cam()) {
        c->AumentoLanzar();
        if (EstadoPartida::Actual().count >= 0) c->EsperarVuelta();
    }
    if (UIManagerJuego* ui = EstadoPartida::Actual().uI)
        if (ui->tutorialJuego) ui->tutorialJuego->SacarTutorial();
    if (_personajes) _personajes->SiguientePersonaje();
}

// Timeline of an untapped flight, counted from its start: colliders and ability at 50 ms, eyes at
// 550 ms, the camera flag at 2.05 s, retirement at 12.05 s. A tap or the level limits stop it
// early.
engine::Routine Personaje::CorutinaLanzamiento() {
    const engine::Vec3 s = transform().LocalScale();
    // Squash and recover: from scale 1 it goes to 1.3 wide and 0.7 high in half a second, then
    // back in another half.
    _scale = engine::Tweens::Scale(transform(), {s.x + 0.3f, s.y - 0.3f, 0.f}, 0.5f)
                 .SetLoops(2, engine::LoopType::Yoyo);
    if (Camara* c = Cam()) {
        c->currentVelocityX = 0.f;
        c->pelota = &transform();
    }
    co_await TimeCorutines::Esperar(TimeEnum::T50ms);

    // Until this point the character can neither hit anything nor use its ability. Type 0 has no
    // ability, so its tap collider stays off.
    if (_col) _col->SetEnabled(true);
    if (_colGlobo) _colGlobo->SetEnabled(true);
    Burst();
    if (tipoDePersonaje != 0) {
        if (_colHabilidad) _colHabilidad->SetEnabled(true);
        _activableHabilidad = true;
    }
    if (_particulasRastreo) _particulasRastreo->gameObject().SetActive(true);
    AudioManagerSO::AudioEfectos(SonidoEfecto::kLanzamiento);
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);

    CambioDeSprite(1);
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);

    if (Camara* c = Cam()) c->activador2 = true;
    co_await TimeCorutines::Esperar(TimeEnum::T10s);

    DesactivarPelota();
}

// Takes the place of the flight routine stopped by the tap: the character retires 10 s after its
// ability, however late in the flight that came.
engine::Routine Personaje::CorutinaHabilidad() {
    co_await TimeCorutines::Esperar(TimeEnum::T10s);
    DesactivarPelota();
}

void Personaje::IniciarRutinaHabilidad() {
    StartRoutine(CorutinaHabilidad());
}

// Accepts one tap per flight, because the flag is cleared before anything else happens. Type 0, a
// disarmed character and a game that is not in play ignore it.
void Personaje::OnPointerDown(const engine::PointerEvent&) {
    if (tipoDePersonaje == 0 || !_activableHabilidad || !EstadoJuegos::ModoEnJuego()) return;
    _activableHabilidad = false;
    _habilidadUsada = true;
    if (_colHabilidad) _colHabilidad->SetEnabled(false);
    if (Camara* c = Cam()) c->SeguirTrasToque();
    // Must precede Habilidad(), which starts the new retirement routine; stopping afterwards would
    // kill that one too.
    StopAllRoutines();
    // Both tweens would keep writing the rotation and scale that this method and the abilities are
    // about to set.
    _rotate.Pause();
    _scale.Pause();
    const float s = PoderActivo(1) ? 1.3f : 1.f;
    transform().SetLocalScale({s, s, 1});
    Mostrar(_particulaPoder4, false);
    Habilidad();
}

void Personaje::Habilidad() {
    // The stopped flight routine would have raised this flag at 2.05 s, so it is raised here
    // instead.
    if (Camara* c = Cam()) c->activador2 = true;
    switch (tipoDePersonaje) {
        case 1:
            Habilidad1();
            break;
        case 2:
            Habilidad2();
            break;
        case 3:
            Habilidad3();
            break;
        case 4:
            Habilidad4();
            break;
        case 5:
            Habilidad5();
            break;
        case 6:
            Habilidad6();
            break;
        default:
            break;
    }
}

void Personaje::Dormir() {
    if (_rb) _rb->Sleep();
}

void Personaje::Burst() {
    if (_personajes) _personajes->SpawnParticula(transform().Position().xy(), tipoDePersonaje);
}

// Boosts the flight along its current heading. The mass grows before the impulse, so heavier
// characters gain less: a mass of 0.8 becomes 1.3, and an impulse of 1.3 times the velocity then
// doubles the speed.
void Personaje::Habilidad1() {
    if (_rb) {
        _rb->SetMass(_rb->Mass() + 0.5f);
        _rb->AddForce(_rb->Velocity() * 1.3f, engine::ForceMode::Impulse);
    }
    Burst();
    EfectoHabilidad();
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kImpulso);
    IniciarRutinaHabilidad();
}

// Drops an object one unit left and below, then kicks the character up and to the right. The
// impulse is the same whatever the heading; at mass 1 it is worth 25 units per second.
void Personaje::Habilidad2() {
    if (_personajes) _personajes->SpawnHabilidad2(transform().Position().xy() - engine::Vec2{1.f, 1.f});
    Dormir();
    if (_rb) _rb->AddForce({20.f, 15.f}, engine::ForceMode::Impulse);
    Burst();
    EfectoHabilidad();
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kBomba);
    IniciarRutinaHabilidad();
}

// Replaces the character with one spawned object per offset around its position. It retires at
// once instead of starting a routine, and the burst comes from DesactivarPelota.
void Personaje::Habilidad3() {
    Dormir();
    engine::Tweens::Kill(gameObject());
    if (_col) _col->SetEnabled(false);
    if (_colGlobo) _colGlobo->SetEnabled(false);
    const engine::Vec2 p = transform().Position().xy();
    if (_personajes)
        for (engine::Vec2 offset : _vector2Habilidad3) _personajes->SpawnHabilidad3(p + offset);
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kDivision);
    if (Camara* c = Cam()) c->PosicionDerecha();
    // The ring leaves its parent in here, so it goes on playing after the next line deactivates
    // the character.
    EfectoHabilidad();
    DesactivarPelota();
}

void Personaje::Habilidad4() {
    Dormir();
    if (_rb) {
        // Replaces the flight velocity: 50 units per second, down and to the right, whatever the
        // speed before.
        _rb->SetVelocity({40.f, -30.f});
        _rb->SetMass(_rb->Mass() + 0.7f);
    }
    transform().SetRotationZ(-45.f);
    CambioDeSprite(1);
    Burst();
    EfectoHabilidad();
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kImpulso);
    IniciarRutinaHabilidad();
}

// Turns the character into a stationary blast: the sprites vanish, the body becomes kinematic, and
// its collider becomes a trigger that widens from 0 to 2 in half a second and then switches off.
// The effector stays on until DesactivarPelota runs 10 s later.
void Personaje::Habilidad5() {
    // Has to come before the tweens below, since it ends those running on this object. The scale
    // then restarts from 1, dropping the enlargement made by the tap.
    engine::Tweens::Kill(gameObject());
    transform().SetLocalScale({1, 1, 1});
    if (Camara* c = Cam()) c->activador2 = true;
    Dormir();
    if (_rb) _rb->SetBodyType(engine::BodyType::Kinematic);
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    if (_spriteRendererOjos) _spriteRendererOjos->SetEnabled(false);
    if (_col) {
        _col->SetRadius(0.f);
        _col->SetUsedByEffector(true);
        _col->SetTrigger(true);
    }
    if (_colGlobo) _colGlobo->SetEnabled(false);
    if (_spriteRendererCuerpo) _spriteRendererCuerpo->SetEnabled(false);
    gameObject().SetTag(TagManager::TAG_HABILIDAD5);
    if (engine::CircleCollider* col = _col) {
        engine::Tweens::To(
            gameObject(), [col] { return col->Radius(); }, [col](float r) { col->SetRadius(r); }, 2.f, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([col] { col->SetEnabled(false); });
    }
    if (_pointEffector) _pointEffector->SetEnabled(true);
    const bool grande = PoderActivo(1);
    const float a = grande ? 2.5f : 1.7f;
    engine::Tweens::Scale(transform(), {a, a, 1.f}, 1.3f).SetEase(engine::Ease::Linear);
    transform().SetLocalEulerAngles({0, 0, 0});
    if (_particulaExplosionHabilidad5) {
        const float e = grande ? 1.2f : 1.f;
        _particulaExplosionHabilidad5->transform().SetLocalScale({e, e, 1.f});
        _particulaExplosionHabilidad5->SetActive(true);
    }
    Burst();
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kEstallido);
    if (Camara* c = Cam()) {
        c->Shake();
        c->EfectoTiempo();
    }
    IniciarRutinaHabilidad();
}

// Sends the character straight down at 60 units per second, heavier by 2. It swells to 1.3, or to
// 1.5 with the power on, starting from the 1 or 1.3 set by the tap.
void Personaje::Habilidad6() {
    Dormir();
    if (_rb) {
        _rb->SetVelocity({0.f, -60.f});
        _rb->SetMass(_rb->Mass() + 2.f);
    }
    const float s = PoderActivo(1) ? 1.5f : 1.3f;
    engine::Tweens::Scale(transform(), {s, s, 1.f}, 0.5f);
    transform().SetRotationZ(90.f);
    CambioDeSprite(1);
    Burst();
    EfectoHabilidad();
    AudioManagerSO::AudioEfectosHabilidades(SonidoHabilidad::kImpulso);
    IniciarRutinaHabilidad();
}

// Plays the expanding ring. It is detached so that it stays where the ability was used and
// outlives the character's deactivation. Without a ring the method ends early, and the confirming
// sound is skipped as well.
void Personaje::EfectoHabilidad() {
    if (_particulasRastreo) _particulasRastreo->Stop();
    if (!_efectoTransparente) return;
    engine::Transform& anillo = *_efectoTransparente;
    anillo.SetParent(nullptr, true);
    anillo.SetLocalScale({0, 0, 0});
    anillo.Owner().SetActive(true);
    anillo.SetPosition(transform().Position());
    engine::Tweens::Scale(anillo, 1.5f, 1.f);
    if (engine::SpriteRenderer* r = _efectoTransparenteSpriteRenderer) {
        r->SetColor({1, 1, 1, Comodidad::AlfaDestello()});
        engine::GameObject* o = &anillo.Owner();
        // The ring reaches full size after 1 s but fades for 1.5 s, so it is hidden when the
        // longer tween ends.
        engine::TweenFade(*r, 0.f, 1.5f).OnComplete([o] { o->SetActive(false); });
    }
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
}

// Common end of a flight, reached from both routines and from Habilidad3. It only hides and
// disarms; ResetearValoresPelota restores the rest before reuse.
void Personaje::DesactivarPelota() {
    if (_rb) {
        _rb->SetBodyType(engine::BodyType::Kinematic);
        _rb->Sleep();
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    if (_col) _col->SetEnabled(false);
    if (_colHabilidad) _colHabilidad->SetEnabled(false);
    if (_colGlobo) _colGlobo->SetEnabled(false);
    _activableHabilidad = false;
    if (_pointEffector) _pointEffector->SetEnabled(false);
    gameObject().SetActive(false);
    // Habilidad5 hides the body sprite, so a character that already burst does not puff and sound
    // a second time.
    if (EstadoJuegos::ModoEnJuego() && _spriteRendererCuerpo && _spriteRendererCuerpo->Enabled()) {
        Burst();
        AudioManagerSO::AudioEfectos(SonidoEfecto::kRetirada);
    }
}

// Changes the eyes alone. Index 0 is used at rest, 2 for hops and the launch, 1 later in flight
// and for abilities 4 and 6, and 3 after a hit or a dive.
void Personaje::CambioDeSprite(int index) {
    if (_personajes && _spriteRendererOjos)
        _spriteRendererOjos->SetSprite(_personajes->SpritePersonajeOjos(tipoDePersonaje, index));
}

void Personaje::OnCollisionStart(const engine::Collision& collision) {
    _choco = true;
    CambioDeSprite(3);
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
    if (_particulasRastreo) _particulasRastreo->Stop();
    // The first contact ends the chance to use the ability, except for type 5, which can still be
    // set off after landing.
    if (tipoDePersonaje != 5) {
        if (_colHabilidad) _colHabilidad->SetEnabled(false);
        _activableHabilidad = false;
    }
    // The threshold is squared: a contact at 7 units per second gives 49 and stays quiet, one at 8
    // gives 64 and bursts.
    if (collision.relativeVelocity.SqrLength() > kVelocidadContacto2) Burst();
    Mostrar(_particulaPoder4, false);
}

void Personaje::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& otro = other.gameObject();
    if (otro.CompareTag(TagManager::TAG_LIMITES)) {
        // Leaving the level retires the character immediately, without burst or sound. The pending
        // routine is stopped so it cannot retire it again later.
        StopAllRoutines();
        if (_particulasRastreo) _particulasRastreo->Stop();
        if (_rb) {
            _rb->SetBodyType(engine::BodyType::Kinematic);
            _rb->Sleep();
        }
        if (_col) _col->SetEnabled(false);
        if (_colHabilidad) _colHabilidad->SetEnabled(false);
        if (_colGlobo) _colGlobo->SetEnabled(false);
        _activableHabilidad = false;
        gameObject().SetActive(false);
        return;
    }
    if (!otro.CompareTag(TagManager::TAG_WATER)) return;
    // Two limits apply to the same speed: at 4 units per second (16) there is just a splash, at 6
    // (36) the dive also ends the trail and the ability, type 5 included. Without a body the speed
    // counts as 0 and nothing happens.
    const float v2 = _rb ? _rb->Velocity().SqrLength() : 0.f;
    if (v2 > kVelocidadAgua2) {
        CambioDeSprite(3);
        if (_trailRenderer) _trailRenderer->SetEmitting(false);
        if (_colHabilidad) _colHabilidad->SetEnabled(false);
        _activableHabilidad = false;
        if (_particulasRastreo) _particulasRastreo->Stop();
        if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kAgua);
    }
    if (v2 > kVelocidadSalpicadura2 && _objectPoolingSo)
        _objectPoolingSo->SpawnParticulas(transform().Position().xy());
}

}  // namespace Juego1
