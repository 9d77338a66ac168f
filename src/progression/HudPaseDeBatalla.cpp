/*
 * Shows the battle pass level and experience, and plays the gain of a win in two stages. Victoria
 * works out the new level and experience, saves them at once and leaves the before and after in
 * _subida; ButtonNext later takes that record and animates from the old state to the new one. The
 * animation is a chain of slider fills, each started by the end of the previous one, with
 * _nivelMostrado counting the level on screen. The records are already final while it runs, so
 * cutting it short loses no progress.
 */
#include "progression/HudPaseDeBatalla.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/PaseDeBatallaSo.h"
#include "world/ContenedorDatos.h"

namespace Juego1 {

namespace {

constexpr float kMaximo = static_cast<float>(PaseDeBatallaSo::kExperienciaNivel);
constexpr float kEscalaNivel = 1.2f;
constexpr float kDuracionEscalaNivel = 0.15f;

}  // namespace

// Seconds per fill for `d` levels gained: 1 for none or one, 2/5 = 0.4 for two, 2/8 = 0.25 for
// five. Gaining d levels takes d + 1 fills, so two levels last 1.2 s and five last 1.5 s; from two
// levels up the total stays under 2 s.
float HudPaseDeBatalla::DuracionLlenado(int d) {
    return d <= 1 ? 1.f : 2.f / static_cast<float>(d + 3);
}

void HudPaseDeBatalla::Start() {
    // Must be read before MostrarReposo, which compares the level with it to decide whether the
    // bar is full.
    if (_paseDeBatallaSo) _nivelMaximo = _paseDeBatallaSo->NivelMaximo();
    if (_fillNivelPaseDeBatalla) {
        _fillNivelPaseDeBatalla->SetMinValue(0.f);
        _fillNivelPaseDeBatalla->SetMaxValue(kMaximo);
        _fillNivelPaseDeBatalla->SetWholeNumbers(true);
    }
    MostrarReposo();
}

void HudPaseDeBatalla::MostrarReposo() {
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (progreso) MostrarEstado(progreso->Data2().Nivel(), progreso->Data2().ExpActual());
}

void HudPaseDeBatalla::MostrarEstado(int nivel, int expActual) {
    const bool tope = nivel >= _nivelMaximo;
    // At the top level the bar shows full, whatever experience is stored.
    const int exp = tope ? PaseDeBatallaSo::kExperienciaNivel : expActual;
    _nivelMostrado = nivel;
    MostrarNivel(nivel);
    MostrarExperiencia(exp);
    // Undoes the enlargement that an interrupted level-up animation may have left.
    if (_textoNivelPaseDeBatalla) _textoNivelPaseDeBatalla->transform().SetLocalScale({1, 1, 1});
    if (_fillNivelPaseDeBatalla) _fillNivelPaseDeBatalla->SetValueWithoutNotify(static_cast<float>(exp));
}

void HudPaseDeBatalla::Victoria() {
    // Dropped before the early returns, so a win that adds nothing cannot replay the gain of an
    // earlier one.
    _subida.reset();
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso) return;
    Data2& p = progreso->Data2();
    if (p.Nivel() >= _nivelMaximo) return;
    const PaseDeBatallaSo::Subida s = PaseDeBatallaSo::SumarExperiencia(
        p.Nivel(), p.ExpActual(), BandasScore::Experiencia(ScoreSO::Score()), _nivelMaximo);
    // Filled before the records are overwritten, because the animation needs the old level and
    // experience as its start.
    _subida = Subida{p.Nivel(), p.ExpActual(), s.niveles, s.exp};
    p.Nivel() = s.nivel;
    p.ExpActual() = s.exp;
    DatosSO::GuardarDatos2();
}

void HudPaseDeBatalla::ButtonNext() {
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    // Taking the record empties it, so a second press shows the bar at rest and does not replay
    // the climb.
    const std::optional<Subida> s = std::exchange(_subida, std::nullopt);
    // Only what the records hold is shown: a win whose save failed shows the bar at rest.
    if (!progreso || !s || progreso->Data2().ExpActual() != s->expFinal ||
        progreso->Data2().Nivel() != s->nivel + s->niveles) {
        MostrarReposo();
        return;
    }
    // From the state before the win: a restart may have cut the previous win's animation short.
    MostrarEstado(s->nivel, s->exp);
    Animar(s->nivel, s->niveles, s->expFinal);
}

// Needs the bar already set to the starting state, as the first fill goes on from its current
// value. Gaining 3 levels runs one fill to the top, two more full passes in
// LlenarNivelesRestantes, and a last fill up to `exp`.
void HudPaseDeBatalla::Animar(int inicio, int niveles, int exp) {
    _nivelMostrado = inicio;
    if (!_fillNivelPaseDeBatalla) return;
    const float t = DuracionLlenado(niveles);
    if (niveles == 0) {
        Llenar(static_cast<float>(exp), t);
        return;
    }
    Llenar(kMaximo, t).OnComplete([this, niveles, exp, t] {
        SubirNivel();
        if (niveles > 1) {
            LlenarNivelesRestantes(niveles - 1, exp, t);
        } else if (_nivelMostrado < _nivelMaximo) {
            // Emptied first, so the last fill climbs from 0 to the leftover experience.
            _fillNivelPaseDeBatalla->SetValue(0.f);
            Llenar(static_cast<float>(exp), t);
        } else {
            // The top level has just been reached: the bar stays full and `exp` is not shown.
            Llenar(kMaximo, t);
        }
    });
}

void HudPaseDeBatalla::LlenarNivelesRestantes(int pasadas, int exp, float t) {
    _fillNivelPaseDeBatalla->SetValue(0.f);
    // The level count adds up only if OnLoop runs at the end of every pass, the last one included,
    // because OnComplete raises no level itself. At the top level the bar is not emptied and no
    // last fill follows.
    Llenar(kMaximo, t, pasadas)
        .OnLoop([this] {
            SubirNivel();
            if (_nivelMostrado < _nivelMaximo) _fillNivelPaseDeBatalla->SetValue(0.f);
        })
        .OnComplete([this, exp, t] {
            if (_nivelMostrado < _nivelMaximo) Llenar(static_cast<float>(exp), t);
        });
}

// Uses the slider without checking it, so callers must have made sure it exists, as Animar does.
// The experience text follows the bar on every update, which keeps both in step.
engine::Tween HudPaseDeBatalla::Llenar(float hasta, float duracion, int pasadas) {
    engine::Slider* barra = _fillNivelPaseDeBatalla;
    return engine::Tweens::To(
               barra->gameObject(), [barra] { return barra->Value(); },
               [barra](float v) { barra->SetValue(v); }, hasta, duracion)
        .SetLoops(pasadas, engine::LoopType::Restart)
        .OnUpdate(
            [this] { MostrarExperiencia(static_cast<int>(std::floor(_fillNivelPaseDeBatalla->Value()))); });
}

void HudPaseDeBatalla::SubirNivel() {
    ++_nivelMostrado;
    MostrarNivel(_nivelMostrado);
    AudioManagerSO::AudiosUI(SonidoUI::kNivelPase);
    if (!_textoNivelPaseDeBatalla) return;
    engine::Transform& t = _textoNivelPaseDeBatalla->transform();
    // The pop lasts 0.3 s there and back, while fills for four or more levels take 2/7 s or less,
    // so the previous pop may still be under way. Resetting the scale starts the new one from
    // normal size.
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(t, kEscalaNivel, kDuracionEscalaNivel).SetLoops(2, engine::LoopType::Yoyo);
}

void HudPaseDeBatalla::MostrarNivel(int nivel) {
    if (!_textoNivelPaseDeBatalla) return;
    const auto& numeros = _contenedorDatos ? _contenedorDatos->numeros : std::vector<std::string>{};
    // Levels outside the label table, or a missing table, are written as digits: 30 labels cover
    // levels 0 to 29, and level 30 becomes "30".
    _textoNivelPaseDeBatalla->SetText(nivel >= 0 && nivel < static_cast<int>(numeros.size())
                                          ? numeros[static_cast<std::size_t>(nivel)]
                                          : std::to_string(nivel));
}

void HudPaseDeBatalla::MostrarExperiencia(int exp) {
    // An empty table has to be turned away here, since the clamp below would get an upper bound of
    // -1, under its lower bound of 0.
    if (!_textoExperiencia || !_contenedorDatos || _contenedorDatos->numerosExpPaseDeBatalla.empty()) return;
    const auto& tabla = _contenedorDatos->numerosExpPaseDeBatalla;
    _textoExperiencia->SetText(
        tabla[static_cast<std::size_t>(std::clamp(exp, 0, static_cast<int>(tabla.size()) - 1))]);
}

}  // namespace Juego1
