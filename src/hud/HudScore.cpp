/*
 * Start must hand the label to ScoreSO before play; ButtonNext then copies whatever text the label
 * holds at that moment, not a number, and unassigned parts are skipped.
 */
#include "hud/HudScore.h"

#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Juego1 {

void HudScore::Start() {
    if (_scoreSO) _scoreSO->Iniciar(_textoScore);
}

void HudScore::Resetear() {
    if (_scoreSO) _scoreSO->ResetearScore();
    if (_textoScore) _textoScore->transform().SetLocalScale({1, 1, 1});
}

void HudScore::Clear() {
    if (_scoreSO) _scoreSO->Clear();
}

void HudScore::ButtonNext() {
    if (_textoScoreMenuGanaste && _textoScore) _textoScoreMenuGanaste->SetText(_textoScore->GetText());
}

}  // namespace Juego1
