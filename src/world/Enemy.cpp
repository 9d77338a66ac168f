/*
 * Runs an enemy's cycle from entry to death on an object that can be entered again. Entrada makes
 * everything inert, dresses the sprites from the type, starts the blink loop and the colliders,
 * and wakes the body last. Contacts and triggers both end in Enemigo, where _colisionado lets one
 * death through per entry. Labels of different enemies share the list in EstadoPartida: Enemigo
 * adds to it, and LugarEtiqueta prunes it and reads it to keep them apart.
 */
#include "world/Enemy.h"

#include <cmath>
#include <string>

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/TagManager.h"
#include "economy/IPuntuacion.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "world/IVerificarVictoria.h"
#include "world/TiposDeEnemigosSo.h"

namespace Juego1 {

namespace {

constexpr engine::Color kBlanco{1, 1, 1, 1};
constexpr engine::Color kSombra{0.1f, 0.12f, 0.2f, 0.75f};  // the label's drop shadow
constexpr float kRetrasoParpadeoMin = 0.5f;
constexpr float kRetrasoParpadeoMax = 3.f;
constexpr float kDuracionEtiqueta = 0.7f;
constexpr float kRetrasoDesvanecer = 0.7f;
constexpr float kDuracionDesvanecer = 0.5f;

}  // namespace

void Enemy::Start() {
    _particula->gameObject().SetActive(false);
}

void Enemy::Entrada() {
    // Rearms death: Enemigo returns at once while this is false, so an enemy entering a second
    // time could not be killed without it.
    _colisionado = true;
    DesactivarComponentes();
    _transform->SetLocalEulerAngles({0, 0, 0});
    const TiposDeEnemigosSo& t = *tiposDeEnemigosSo;
    // Enemigo switches the three renderers off at death, so each entry has to switch them on
    // again.
    _spriteRenderer->SetEnabled(true);
    _spriteRendererOjos->SetEnabled(true);
    _spriteRenderer->SetColor(kBlanco);
    _spriteRendererOjos->SetColor(kBlanco);
    _spriteRenderer->SetSprite(t.Sprite(0));
    _spriteRendererOjos->SetSprite(t.Sprite(1));
    _spriteRenderer->SetSize(t.tamanoSprite);
    _spriteRendererOjos->SetSize(t.tamanoSprite);
    _spriteRenderRamo->SetEnabled(true);
    _spriteRenderRamo->SetSprite(t.spriteRamo);
    _spriteRenderRamo->SetSize(t.tamanoRamo);
    _spriteRenderRamo->transform().SetLocalPosition({t.posicionRamo.x, t.posicionRamo.y, 0});
    ActivarComponentes();
    // The label of an earlier death may still be rising: it must not move the label placed below.
    engine::GameObject& etiqueta = _etiquetaPuntos->gameObject();
    engine::Tweens::Kill(etiqueta);
    // A finished death leaves the label raised, scaled to 1.5 and faded to alpha 0, so place,
    // scale and colour all go back to their starting values.
    etiqueta.transform().SetLocalPosition({0, 0, 0});
    etiqueta.transform().SetLocalEulerAngles({0, 0, 0});
    etiqueta.transform().SetLocalScale({1, 1, 1});
    _etiquetaPuntos->SetColor(kBlanco);
    if (_sombraPuntos) _sombraPuntos->SetColor(kSombra);
    etiqueta.SetActive(false);
    // Done last, once looks and colliders fit the type; it undoes the sleeping kinematic state
    // that DesactivarComponentes set above.
    _rb->SetBodyType(engine::BodyType::Dynamic);
    _rb->WakeUp();
}

engine::Vec3 Enemy::LugarEtiqueta(engine::Vec3 deseado, float ancho, float alto) const {
    // Entries whose label is gone or hidden are dropped first, which lets the loop below use each
    // remaining pointer without a null check.
    std::erase_if(EstadoPartida::Actual().etiquetasVisibles, [](const EtiquetaVisible& v) {
        const engine::TextLabel* l = v.etiqueta.Get();
        return !l || !l->gameObject().ActiveInHierarchy();
    });
    // Every label rises the same height at the same pace, so a new one never meets an older one when
    // it starts at least a label's height above where that one is now, or when it will end at least a
    // label's height below where that one ends. Anything in between goes up above it; going up past one
    // label can bring another into reach, so look again until none is crossed.
    engine::Vec3 p = deseado;
    // The loop ends because p.y only ever rises: a label once cleared stays cleared.
    for (bool movido = true; movido;) {
        movido = false;
        for (const EtiquetaVisible& v : EstadoPartida::Actual().etiquetasVisibles) {
            const engine::TextLabel* otra = v.etiqueta.Get();
            // An entry from this enemy's earlier death may still be listed, and its label is
            // active again by now; it must not push itself up.
            if (otra == _etiquetaPuntos) continue;
            const engine::Vec3 q = otra->transform().Position();
            // The other label's width is estimated from its character count at the new label's
            // height, which takes both to be drawn at the same scale.
            const float anchoOtra = alto * kAnchoGlifo * static_cast<float>(otra->Text().size());
            if (std::abs(p.x - q.x) >= 0.5f * (ancho + anchoOtra)) continue;
            // With alto 1.5, an older label that started at 2 and is now at 3 blocks heights
            // between 0.5 and 4.5: a new one wanted at 3.5 moves up to 4.5.
            if (p.y >= q.y + alto || p.y <= v.inicioY - alto) continue;
            p.y = q.y + alto;
            movido = true;
        }
    }
    return p;
}

// Entrada, Salida and Enemigo share this, so it leaves the sprites and _colisionado alone.
void Enemy::DesactivarComponentes() {
    _circleCollider2D->SetEnabled(false);
    _polygonCollider2D->SetEnabled(false);
    _particula->gameObject().SetActive(false);
    _rb->SetBodyType(engine::BodyType::Kinematic);
    _rb->Sleep();
}

void Enemy::ActivarComponentes() {
    // One blink loop per entry: the one of the previous entry would otherwise blink on forever.
    _secuencia.Kill();
    // In one pass the eyes take picture 1 at one second and picture 2 at two. The random delay of
    // 0.5 to 3 seconds puts enemies that enter together out of step.
    _secuencia = engine::Tweens::NewSequence()
                     .InsertCallback(1.f, [this] { CambiarSprite(1); })
                     .InsertCallback(2.f, [this] { CambiarSprite(2); })
                     .SetDelay(engine::Random::Range(kRetrasoParpadeoMin, kRetrasoParpadeoMax))
                     .SetLoops(engine::kInfiniteLoops)
                     .SetTarget(gameObject());
    const TiposDeEnemigosSo& t = *tiposDeEnemigosSo;
    _circleCollider2D->SetEnabled(t.circleCollider2D);
    _polygonCollider2D->SetEnabled(t.polygonCollider2D);
    if (_circleCollider2D->Enabled()) {
        _circleCollider2D->SetRadius(t.sizeCircleCollider);
    } else if (_polygonCollider2D->Points() != t.sizePoligonCollider2D) {
        // Reached only when the points differ, so an enemy that re-enters with the same type keeps
        // the polygon it has.
        _polygonCollider2D->SetPoints(t.sizePoligonCollider2D);
    }
}

void Enemy::CambiarSprite(int a) {
    _spriteRendererOjos->SetSprite(tiposDeEnemigosSo->Sprite(a));
}

void Enemy::Enemigo() {
    if (!_colisionado) return;
    // Cleared before any other step, so a second contact, even one raised by the steps below,
    // finds the enemy already dead.
    _colisionado = false;
    _secuencia.Kill();
    DesactivarComponentes();
    _spriteRenderer->SetEnabled(false);
    _spriteRendererOjos->SetEnabled(false);
    _spriteRenderRamo->SetEnabled(false);
    _particula->settings().startColor = tiposDeEnemigosSo->colorExplosion;
    _particula->settings().startColor2 = tiposDeEnemigosSo->colorExplosion;
    _particula->gameObject().SetActive(true);

    // Read before SumarScore is called further down; without a score keeper the label shows 0.
    const int puntos = _scoreSO ? _scoreSO->GetSumarScore() : 0;
    const std::string texto = std::to_string(puntos);
    engine::GameObject& etiqueta = _etiquetaPuntos->gameObject();
    etiqueta.SetActive(true);
    _etiquetaPuntos->SetText(texto);
    if (_sombraPuntos) _sombraPuntos->SetText(texto);
    engine::Transform& t = etiqueta.transform();
    // Upright whatever way the body had rolled, and clear of the other labels showing.
    t.SetRotationZ(0.f);
    // Measured at the size the label grows to, not the size it starts with. For a body scale of 1
    // and a text size of 1, alto is 1.5 and a three-digit score is 1.5 * 0.62 * 3 = 2.79 wide.
    const float escala = _transform->LossyScale().y * kEscalaEtiqueta;
    const float alto = _etiquetaPuntos->Size() * escala;
    const float ancho = alto * kAnchoGlifo * static_cast<float>(texto.size());
    t.SetPosition(LugarEtiqueta(t.Position(), ancho, alto));
    // The starting height is stored because the tween below moves the label, and LugarEtiqueta
    // needs it to judge where the label will end.
    EstadoPartida::Actual().etiquetasVisibles.push_back(
        {engine::ObjectRef<engine::TextLabel>::Of(*_etiquetaPuntos), t.Position().y});

    engine::TextLabel* label = _etiquetaPuntos;
    engine::TextLabel* sombra = _sombraPuntos;
    // The fade waits 0.7 seconds, exactly as long as the rise takes, then lasts 0.5, so the label
    // is hidden about 1.2 seconds after the death.
    engine::Tweens::To(
        etiqueta, [label] { return label->GetColor().a; },
        [label, sombra](float a) {
            engine::Color c = label->GetColor();
            c.a = a;
            label->SetColor(c);
            // The shadow fades in proportion from its own 0.75: at a = 0.5 its alpha is 0.375.
            if (sombra) sombra->SetColor({kSombra.r, kSombra.g, kSombra.b, kSombra.a * a});
        },
        0.f, kDuracionDesvanecer)
        .SetDelay(kRetrasoDesvanecer)
        .OnComplete([label] { label->gameObject().SetActive(false); });
    // In world space: the label no longer turns with the body.
    engine::Tweens::MoveY(t, t.Position().y + kSubidaEtiqueta, kDuracionEtiqueta)
        .SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(t, {kEscalaEtiqueta, kEscalaEtiqueta, 1}, kDuracionEtiqueta)
        .SetEase(engine::Ease::Linear);

    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(SonidoEfecto::kEnemigo);
    _transform->SetParent(nullptr, true);
    if (EstadoPartida::Actual().alMorir) EstadoPartida::Actual().alMorir(*this);
    if (_scoreSO) _scoreSO->SumarScore();
    // Runs last: the enemy has already left its parent and its points have been added when the
    // level flow tests for the win.
    if (IVerificarVictoria* flujo = EstadoPartida::Actual().uIVerificarVictoria) {
        flujo->Ganar();
        flujo->RestarEnemigos();
    }
}

void Enemy::OnCollisionStart(const engine::Collision& collision) {
    // The limit is on the squared speed, so it lies near 2.65: a contact at 2.6 gives 6.76 and
    // does nothing, one at 2.7 gives 7.29 and kills.
    if (ContactoMata(collision.relativeVelocity.SqrLength())) Enemigo();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    // Speed plays no part here; an object with none of these four tags is ignored.
    if (o.CompareTag(TagManager::TAG_LIMITES) || o.CompareTag(TagManager::TAG_WATER) ||
        o.CompareTag(TagManager::TAG_HABILIDAD5) || o.CompareTag(TagManager::TAG_EXPLOSIONES))
        Enemigo();
}

}  // namespace Juego1
