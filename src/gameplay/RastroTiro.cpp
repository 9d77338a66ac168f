/*
 * Lays a launched character's flight as a row of dots taken from a set made once. Update asks the
 * character queue each frame for the launched character: a different one clears the old trace and
 * starts another, and the same one adds a dot after enough travel. Recording ends at first
 * contact, when the character leaves play or when the dots run out, and the dots laid so far stay
 * visible. Positions are also kept in a static list, which outlives the component.
 */
#include "gameplay/RastroTiro.h"

#include "audio/ConfiguracionSo.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Personaje.h"
#include "gameplay/PoolPersonajeSO.h"

namespace Juego1 {

void RastroTiro::Awake() {
    _ultimoRastro.clear();
    _ultimoRastro.reserve(kPuntos);  // a flight lays its dots without touching the heap
    _puntos.reserve(kPuntos);
    for (int i = 0; i < kPuntos; ++i) {
        engine::GameObject& o = engine::World::Get().CreateObject("PuntoRastro", &gameObject());
        auto& r = o.AddComponent<engine::SpriteRenderer>(_spritePunto);
        const float t = i % 2 == 0 ? kTamanoGrande : kTamanoPequeno;
        r.SetSize({t, t});
        r.SetSortingOrder(_ordenPunto);
        o.SetActive(false);
        _puntos.push_back(&r);
    }
}

engine::Vec2 RastroTiro::Punto(int i) const {
    return _puntos[static_cast<size_t>(i)]->transform().Position().xy();
}

void RastroTiro::Limpiar() {
    for (int i = 0; i < _visibles; ++i) _puntos[static_cast<size_t>(i)]->gameObject().SetActive(false);
    _visibles = 0;
    _ultimoRastro.clear();
    _seguido = nullptr;
    _grabando = false;
}

void RastroTiro::Poner(engine::Vec2 p) {
    if (_visibles >= kPuntos) {
        _grabando = false;
        return;
    }
    engine::SpriteRenderer& r = *_puntos[static_cast<size_t>(_visibles++)];
    r.transform().SetPosition({p.x, p.y, 0.f});
    r.gameObject().SetActive(true);
    _ultimo = p;
    _ultimoRastro.push_back(p);
    Sombrear();
}

// Fainter towards the start: the trace reads in the direction the shot flew.
void RastroTiro::Sombrear() {
    // With three dots u is 0, 0.5 and 1, giving alphas 0.45, 0.675 and 0.9. A lone dot takes u =
    // 1, which also avoids dividing by zero.
    for (int i = 0; i < _visibles; ++i) {
        const float u = _visibles > 1 ? static_cast<float>(i) / static_cast<float>(_visibles - 1) : 1.f;
        _puntos[static_cast<size_t>(i)]->SetColor({1, 1, 1, kAlfaInicio + (kAlfaFin - kAlfaInicio) * u});
    }
}

void RastroTiro::Update() {
    if (!Comodidad::RastroTiro()) {
        // Clearing also forgets the followed character, so switching the option back on mid-flight
        // starts a trace from where it is then.
        if (_visibles > 0) Limpiar();
        return;
    }
    const Personaje* p = _personajes ? _personajes->PersonajeLanzado() : nullptr;
    if (p && p != _seguido) {
        // A new launch: the last trace gives way to this one.
        Limpiar();
        _seguido = p;
        _grabando = true;
        Poner(p->transform().Position().xy());
        return;
    }
    if (!_grabando) return;
    if (!p || p->Choco()) {
        _grabando = false;
        return;
    }
    const engine::Vec2 aqui = p->transform().Position().xy();
    // Squared lengths spare a root: 0.6 units becomes 0.36. One dot at most is laid per frame, so
    // a fast flight spaces them wider.
    if ((aqui - _ultimo).SqrLength() >= kPaso * kPaso) Poner(aqui);
}

}  // namespace Juego1
