/*
 * Keeps the running level's score in EstadoPartida and mirrors it in a pulsing label.
 * ResetearScore fixes the value of a kill; both SumarScore overloads then add to the total, unless
 * the game is paused or the result is settled, and refresh the label through Mostrar.
 */
#include "economy/ScoreSO.h"

#include <string>

#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "economy/Saturado.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Juego1 {

void ScoreSO::ResetearScore() {
    EstadoPartida::Actual().score = 0;
    EstadoPartida::Actual().scoreFijado = false;
    if (_tipoDeSumarScore == TipoDeSumarScore::DivirScoreEntreEnemigos) {
        _spawnScore = _cantidadSpawnScore;
        _enemigosIniciales = _levelManagerSO ? _levelManagerSO->EnemigosDelNivel() : 0;
        // Integer division drops the remainder: 52000 among 7 enemies gives 7428 each, 51996 in
        // all. No enemies gives 0 instead of a division by zero.
        _sumarPuntos = _enemigosIniciales > 0 ? _scoreDivir / _enemigosIniciales : 0;
    }
    _tween.Kill();
    engine::Text* texto = _textoScore.Get();
    if (!texto) return;
    texto->SetText("0");
    engine::Transform& t = texto->transform();
    // A pulse killed halfway leaves the label enlarged, and the new tween would take that as its
    // base.
    t.SetLocalScale({1, 1, 1});
    _tween = engine::Tweens::Scale(t, 1.1f, 0.1f)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetEase(_tipoAnimacion)
                 .SetAutoKill(false)
                 .Pause();
}

void ScoreSO::Iniciar(engine::Text* text) {
    _textoScore = text ? engine::ObjectRef<engine::Text>::Of(*text) : engine::ObjectRef<engine::Text>{};
    ResetearScore();
}

int ScoreSO::GetSumarScore() const {
    // Halving cuts the fraction off: 7425 becomes 3712.
    return _spawnScore > 0 ? _sumarPuntos : static_cast<int>(static_cast<float>(_sumarPuntos) * 0.5f);
}

void ScoreSO::SumarScore() {
    if (EstadoJuegos::ModoEnPausa() || EstadoPartida::Actual().scoreFijado) return;
    Sumar(EstadoPartida::Actual().score, GetSumarScore());
    Mostrar();
}

void ScoreSO::SumarScore(int score) {
    if (EstadoJuegos::ModoEnPausa() || EstadoPartida::Actual().scoreFijado) return;
    Sumar(EstadoPartida::Actual().score, score);
    Mostrar();
}

void ScoreSO::RestarSpawnScore() {
    if (_spawnScore > 0) --_spawnScore;
}

void ScoreSO::Mostrar() {
    engine::Text* texto = _textoScore.Get();
    if (!texto) return;
    texto->SetText(std::to_string(EstadoPartida::Actual().score));
    _tween.Restart();
}

}  // namespace Juego1
