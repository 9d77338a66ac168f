#pragma once
// The score of the level being played and its rules: the enemies share a fixed budget, a kill counts
// half once the first launches of the level are used up, a broken block adds a fixed amount. A data
// asset; the score itself is run state (EstadoPartida's score) and every level start clears it.

#include "core/EstadoPartida.h"
#include "economy/IEnemigosDelNivel.h"
#include "economy/IPuntuacion.h"
#include "engine/core/Asset.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Juego1 {

class ScoreSO : public engine::Asset, public IPuntuacion {
  public:
    enum class TipoDeSumarScore { DivirScoreEntreEnemigos = 0, Sumar = 1 };

    static int Score() { return EstadoPartida::Actual().score; }
    // The level's result is settled (it was won): nothing adds to the score until the next reset.
    static void Fijar() { EstadoPartida::Actual().scoreFijado = true; }

    int _enemigosIniciales = 0;
    int _sumarPuntos = 0;  // one kill at full value; authored in Sumar mode, computed otherwise
    int _spawnScore = 0;   // launches left at which kills still count in full
    int _cantidadSpawnScore = 4;
    int _scoreDivir = 52000;
    TipoDeSumarScore _tipoDeSumarScore = TipoDeSumarScore::DivirScoreEntreEnemigos;
    // The HUD label, set by HudScore. It belongs to the game scene: Clear() drops it when the scene
    // closes, and a label destroyed without that reads as none.
    engine::ObjectRef<engine::Text> _textoScore;
    engine::Tween _tween;  // the label's pulse, rebuilt at each reset
    engine::Ease _tipoAnimacion = engine::Ease::Linear;
    // Authored: the level catalogue; outlives the asset's use.
    const IEnemigosDelNivel* _levelManagerSO = nullptr;

    // Starts a level's score: 0, the kill value from the current level's enemy count, a fresh pulse.
    void ResetearScore();
    // Takes the HUD label, then ResetearScore().
    void Iniciar(engine::Text* text);
    // One enemy kill at its current value; dropped while the game is paused.
    void SumarScore() override;
    // A fixed amount (a broken block); dropped while the game is paused.
    void SumarScore(int score) override;
    // One launch: the full-value kills run out after _cantidadSpawnScore of them.
    void RestarSpawnScore();
    // What SumarScore() would add now; the dying enemy shows exactly this.
    int GetSumarScore() const override;
    // Forgets the label.
    void Clear() { _textoScore = {}; }

  private:
    void Mostrar();
};

}  // namespace Juego1
