/*
 * Advances a music fade and a pitch dip by hand, once per Update, each with its own elapsed time
 * and active flag. Starting either one replaces its running state, and the next Update moves it
 * on.
 */
#include "audio/AnimacionesAudio.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"

namespace Juego1 {
namespace {

constexpr float kPitchDestino = 0.5f;
constexpr float kPitchTramo = 0.2f;  // each way: down, then back up

// Fast at first, then slowing: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float OutQuad(float x) {
    return x * (2.f - x);
}

}  // namespace

void AnimacionesAudio::Update() {
    const float dt = engine::Time::DeltaTime();
    AvanzarFundido(dt);
    AvanzarPitch(dt);
}

void AnimacionesAudio::FundirMusica(float destino, float duracion, std::function<void()> alCompletar) {
    _fundido = {true, _musica.Volume(), destino, duracion, 0.f, std::move(alCompletar)};
}

void AnimacionesAudio::ReiniciarPitch(const char* parametro) {
    if (!_mixer) return;
    // The start value is read only once, so a restart halfway through a dip does not take the
    // lowered pitch as normal.
    if (!_pitch.capturado) {
        _pitch.inicio = _mixer->GetFloat(parametro).value_or(1.f);
        _pitch.capturado = true;
    }
    _pitch.parametro = parametro;
    _pitch.activo = true;
    _pitch.tiempo = 0.f;
    _mixer->SetFloat(parametro, _pitch.inicio);
}

void AnimacionesAudio::AvanzarFundido(float dt) {
    if (!_fundido.activo) return;
    _fundido.tiempo += dt;
    // A duration of zero or less finishes at the next Update and avoids the division.
    const float x = _fundido.duracion > 0.f ? std::min(_fundido.tiempo / _fundido.duracion, 1.f) : 1.f;
    _musica.SetVolume(_fundido.desde + (_fundido.hasta - _fundido.desde) * OutQuad(x));
    if (x < 1.f) return;
    _fundido.activo = false;
    // The completion may start the next fade: take it out first.
    auto alCompletar = std::move(_fundido.alCompletar);
    if (alCompletar) alCompletar();
}

void AnimacionesAudio::AvanzarPitch(float dt) {
    if (!_pitch.activo) return;
    // Clamping to 0.4 makes the last step land exactly on the start value. From a start of 1, the
    // pitch is 0.75 at 0.1 s, 0.5 at 0.2 s and 0.75 again at 0.3 s.
    _pitch.tiempo = std::min(_pitch.tiempo + dt, 2.f * kPitchTramo);
    const float t = _pitch.tiempo;
    const float bajada = t <= kPitchTramo ? t / kPitchTramo : 2.f - t / kPitchTramo;  // 0 → 1 → 0
    _mixer->SetFloat(_pitch.parametro, _pitch.inicio + (kPitchDestino - _pitch.inicio) * bajada);
    if (t >= 2.f * kPitchTramo) _pitch.activo = false;
}

}  // namespace Juego1
