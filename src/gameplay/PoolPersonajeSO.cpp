/*
 * Runs a level's queue of characters: places them, brings them to their turn one by one, applies
 * the powers to the one in turn and spawns the ability objects. The shared cursor is
 * EstadoPartida's count, which starts at the last character's index and goes down: count is the
 * one in turn, count + 1 the last one launched, and -1 means nobody is left. Placement happens in
 * a routine that waits first, so characters appear some time after IStart or IReset returns.
 */
#include "gameplay/PoolPersonajeSO.h"

#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "core/TimeCorutines.h"
#include "core/TransicionEscenas.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "hud/HudPoderes.h"
#include "world/Capas.h"
#include "world/ExplosionHabilidad2.h"
#include "world/LevelManagerSO.h"
#include "world/PoolParticulasSo.h"
#include "world/PoolSceneObjectsGenericSO.h"

namespace Juego1 {

namespace {

// What the powers do to the character in the pouch: the enlarged one's scale and added mass, the light
// one's gravity scale.
constexpr float kEscalaGrande = 1.2f;
constexpr float kMasaExtra = 0.3f;
constexpr float kEscalaGravedadBaja = 0.3f;

// With no powers bar registered, a power counts as off. The index is not checked, so callers must
// pass a valid one.
bool PoderActivo(int indice) {
    const HudPoderes* hud = EstadoPartida::Actual().hudPoderes;
    return hud && hud->poderesActivados[static_cast<size_t>(indice)];
}

// Bounds-checked lookup that gives a pointer to the element, or null when the index is out of
// range, so callers can test a bad level or type instead of reading past the end.
template <class V>
const auto* En(const V& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

const NivelesSo* PoolPersonajeSO::NivelActual() const {
    return _levelManagerSO ? En(_levelManagerSO->nivelesSo, EstadoPartida::Actual().nivel) : nullptr;
}

// Routines run on the scene transition object, not on the characters, so the StopAllRoutines calls
// in ButtonNext do not reach them. Without that object the routine is dropped.
void PoolPersonajeSO::Iniciar(engine::Routine routine) {
    if (TransicionEscenas* host = EstadoPartida::Actual().transicionEscenas)
        host->StartRoutine(std::move(routine));
}

void PoolPersonajeSO::IStart() {
    Init();
    Iniciar(PersonajeCorutina());
    if (_poolParticulasSo) _poolParticulasSo->IStart();
    if (_poolHabilidad2So) _poolHabilidad2So->IStart();
    if (_poolHabilidad3So) _poolHabilidad3So->IStart();
}

// Characters are reset at once, while their new layout follows after the routine's wait. The two
// ability pools are emptied here; the particle pool is left as it is.
void PoolPersonajeSO::IReset() {
    for (Juego1::Personaje* p : _objectos)
        if (p) p->ResetearValoresPelota();
    Iniciar(PersonajeCorutina());
    if (_poolHabilidad2So) _poolHabilidad2So->DisableObjects();
    if (_poolHabilidad3So) _poolHabilidad3So->DisableObjects();
}

void PoolPersonajeSO::ButtonNext() {
    for (Juego1::Personaje* p : _objectos) {
        if (!p) continue;
        // Tweens are stopped only on active characters, but routines are stopped on inactive ones
        // too.
        if (p->gameObject().ActiveSelf()) p->DetenerTweens();
        p->StopAllRoutines();
    }
}

void PoolPersonajeSO::Clear() {
    ClearObjectos();
    if (_poolParticulasSo) _poolParticulasSo->Clear();
    if (_poolHabilidad2So) _poolHabilidad2So->Clear();
    if (_poolHabilidad3So) _poolHabilidad3So->Clear();
}

engine::Routine PoolPersonajeSO::PersonajeCorutina() {
    const NivelesSo* nivel = NivelActual();
    const int n = nivel ? static_cast<int>(nivel->posicionesPersonajes.size()) : 0;
    // Set ahead of the wait so the cursor does not keep the previous level's value meanwhile. Four
    // characters give 3; a missing level or an empty list gives -1.
    EstadoPartida::Actual().count = n - 1;
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);

    // Re-read: the routine may outlive a change of the level index, never of the catalogue.
    nivel = NivelActual();
    // Limited by both the level's list and the pool, so neither is indexed past its end.
    const int m = nivel ? std::min(static_cast<int>(nivel->posicionesPersonajes.size()),
                                   static_cast<int>(_objectos.size()))
                        : 0;
    for (int i = 0; i < m; ++i) {
        const PosicionesPersonajes& entrada = nivel->posicionesPersonajes[static_cast<size_t>(i)];
        Juego1::Personaje* p = _objectos[static_cast<size_t>(i)];
        if (!p) continue;
        const int tipo = static_cast<int>(entrada.tipoPersonaje);
        p->tipoDePersonaje = tipo;
        p->ResetearValoresPelota();
        p->transform().SetPosition({entrada.posicionPersonaje.x, entrada.posicionPersonaje.y, 0.f});
        if (p->_spriteRendererCuerpo) p->_spriteRendererCuerpo->SetSprite(SpritePersonaje(tipo));
        if (p->_spriteRendererOjos) p->_spriteRendererOjos->SetSprite(SpritePersonajeOjos(tipo, 0));
        p->gameObject().SetActive(true);
        // With n = 4, indices 0 to 2 get the waiting animation and index 3, the one count names,
        // gets the same animation later characters receive from CorutinaSiguientePersonaje.
        if (i < n - 1)
            p->AnimacionPersonajeInicial();
        else
            p->AnimacionPersonaje();
    }
}

engine::Routine PoolPersonajeSO::CorutinaSiguientePersonaje() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    // Looked up after the wait, so it is whichever character count names by then, or none if the
    // queue has run out.
    if (Juego1::Personaje* p = Personaje()) p->AnimacionPersonaje();
}

void PoolPersonajeSO::SiguientePersonaje() {
    if (EstadoPartida::Actual().count >= 0) Iniciar(CorutinaSiguientePersonaje());
}

Juego1::Personaje* PoolPersonajeSO::Personaje() const {
    return EstadoPartida::Actual().count >= 0 &&
                   EstadoPartida::Actual().count < static_cast<int>(_objectos.size())
               ? _objectos[static_cast<size_t>(EstadoPartida::Actual().count)]
               : nullptr;
}

// Relies on count having been lowered at launch: with four characters and count at 2, the launched
// one is index 3. The active and Dynamic checks turn away one that has been put away or is not
// under physics.
Juego1::Personaje* PoolPersonajeSO::PersonajeLanzado() const {
    const int i = EstadoPartida::Actual().count + 1;
    if (i < 0 || i >= static_cast<int>(_objectos.size())) return nullptr;
    Juego1::Personaje* p = _objectos[static_cast<size_t>(i)];
    return p && p->gameObject().ActiveInHierarchy() && p->_rb && p->_rb->Type() == engine::BodyType::Dynamic
               ? p
               : nullptr;
}

engine::Transform* PoolPersonajeSO::GetTransform() const {
    Juego1::Personaje* p = Personaje();
    return p ? &p->transform() : nullptr;
}

engine::GameObject* PoolPersonajeSO::GetSceneObject() const {
    Juego1::Personaje* p = Personaje();
    return p ? &p->gameObject() : nullptr;
}

const engine::Sprite* PoolPersonajeSO::SpritePersonaje(int type) const {
    const Personajes* p = En(_personajes, type);
    return p ? p->spritesCuerpo : nullptr;
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeOjos(int type, int index) const {
    const Personajes* p = En(_personajes, type);
    // En returns the address of the stored sprite pointer, hence the second dereference; an
    // unknown type or index ends as null.
    const engine::Sprite* const* s = p ? En(p->spritesOjos, index) : nullptr;
    return s ? *s : nullptr;
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeUI(int type) const {
    const Personajes* p = En(_personajes, type);
    return p ? p->spritePersonajeUI : nullptr;
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeOjosUI(int type, int index) const {
    const Personajes* p = En(_personajes, type);
    const engine::Sprite* const* s = p ? En(p->spritesOjosUI, index) : nullptr;
    return s ? *s : nullptr;
}

void PoolPersonajeSO::SpawnParticula(engine::Vec2 posicion, int indexSprite) {
    if (_poolParticulasSo && indexSprite >= 0 &&
        indexSprite < static_cast<int>(_poolParticulasSo->_spriteParticula.size()))
        _poolParticulasSo->Particula(posicion, indexSprite);
}

// Power 0 acts on the slingshot and needs no character; powers 1 and 2 change the character in
// turn and do nothing once the queue is empty. Whether the power may be used is not checked here.
void PoolPersonajeSO::AplicarPoder(int index) {
    Juego1::Personaje* c = EstadoPartida::Actual().count >= 0 ? Personaje() : nullptr;
    switch (index) {
        case 0:
            if (Honda* honda = EstadoPartida::Actual().honda) honda->ActivarLaser(true);
            break;
        case 1:
            if (!c) break;
            // The slingshot waits for the punch to settle, so the launch starts from the enlarged size.
            EstadoPartida::Actual().isPickable = false;
            // The enlarged scale is assigned before the punch starts, because the punch swings
            // around the scale it finds.
            c->transform().SetLocalScale({kEscalaGrande, kEscalaGrande, 1.f});
            engine::Tweens::PunchScale(c->transform(), {kEscalaGrande, kEscalaGrande, 1.f}, 0.5f, 10, 1.f)
                .OnComplete([] { EstadoPartida::Actual().isPickable = true; });
            // Added to the current mass, so a body of 1 becomes 1.3 and a second call would add
            // again, unlike the scale, which is assigned.
            if (c->_rb) c->_rb->SetMass(c->_rb->Mass() + kMasaExtra);
            break;
        case 2:
            if (!c) break;
            if (c->_rb) c->_rb->SetGravityScale(kEscalaGravedadBaja);
            c->gameObject().SetLayer(kCapaPocaGravedad);
            Mostrar(c->_particulaPoder4, true);
            break;
        default:
            break;
    }
}

void PoolPersonajeSO::SpawnHabilidad2(engine::Vec2 posicion) {
    if (!_poolHabilidad2So) return;
    engine::GameObject* bomba = _poolHabilidad2So->GetSceneObject();
    if (!bomba) return;
    bomba->transform().SetLocalPosition({posicion.x, posicion.y, 0.f});
    bomba->SetActive(true);
    // The component is fetched from the pool's current entry, so EnqueueIndex has to come last;
    // moving on earlier would launch a different object from the one just placed.
    if (auto* explosion = _poolHabilidad2So->GetSceneObjectComponent<ExplosionHabilidad2>())
        explosion->Lanzar();
    _poolHabilidad2So->EnqueueIndex();
}

void PoolPersonajeSO::SpawnHabilidad3(engine::Vec2 posicion) {
    if (!_poolHabilidad3So) return;
    engine::GameObject* proyectil = _poolHabilidad3So->GetSceneObject();
    if (!proyectil) return;
    engine::Transform& t = proyectil->transform();
    t.SetLocalPosition({posicion.x, posicion.y, 0.f});
    // Pooled projectiles are reused, so rotation, scale and layer are written on every spawn;
    // otherwise a shot would inherit them from an earlier one. Powers 1 and 2 carry over to the
    // projectile as a larger size and the low-gravity layer.
    t.SetLocalEulerAngles({0, 0, 0});
    const float s = PoderActivo(1) ? 1.7f : 1.f;
    t.SetLocalScale({s, s, 0.f});
    proyectil->SetLayer(PoderActivo(2) ? kCapaPocaGravedad : kCapaPersonajes);
    proyectil->SetActive(true);
    if (auto* rb = proyectil->GetComponent<engine::Rigidbody>())
        rb->AddForce(kImpulsoHabilidad3, engine::ForceMode::Impulse);
    _poolHabilidad3So->EnqueueIndex();
}

// Tells whether the level has settled, so that nothing more will happen without new input. Any
// single sign of activity answers no; puedenTocar says whether a tap could still trigger a
// launched character's ability.
bool PoolPersonajeSO::EnReposo(bool puedenTocar) const {
    // When the simulation is not running automatically, a lack of awake bodies proves nothing, so
    // the answer is no.
    if (engine::Physics::Mode() != engine::SimulationMode::Automatic) return false;
    if (engine::Physics::AwakeBodies() > 0 || engine::Physics::ActiveEffectors() > 0) return false;
    // A character in turn that cannot be picked up yet is still being prepared. With count at -1
    // nobody is waiting and the flag is ignored.
    if (EstadoPartida::Actual().count >= 0 && !EstadoPartida::Actual().isPickable) return false;
    // Covers the characters already launched: with four and count at 1, indices 2 and 3; with
    // count at -1, the whole pool.
    for (std::size_t i = static_cast<std::size_t>(EstadoPartida::Actual().count + 1); i < _objectos.size();
         ++i) {
        const Juego1::Personaje* p = _objectos[i];
        // Type 0 is exempt from the ability test. For other types a used ability blocks, and an
        // unused one blocks only while it can be triggered and taps are allowed.
        if (!p || !p->gameObject().ActiveInHierarchy()) continue;
        if (p->tipoDePersonaje != 0 && (p->HabilidadUsada() || (puedenTocar && p->ActivableHabilidad())))
            return false;
        if (p->_rb && p->_rb->TouchesDynamicBody()) return false;
    }
    return true;
}

}  // namespace Juego1
