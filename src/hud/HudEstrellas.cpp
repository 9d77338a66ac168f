#include "hud/HudEstrellas.h"

#include "economy/BandasScore.h"
#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Juego1 {

void HudEstrellas::Resetear() {
    for (engine::RectTransform* estrella : _start) {
        if (!estrella) continue;
        estrella->gameObject().SetActive(false);
        estrella->transform().SetLocalScale({0, 0, 0});
    }
    for (engine::RectTransform* vacia : _startVacias)
        if (vacia) vacia->transform().SetLocalScale({1, 1, 1});
}

void HudEstrellas::ButtonNext() {
    const int estrellas = BandasScore::Estrellas(ScoreSO::Score());
    float retraso = 0.f;
    for (int i = 0; i < estrellas; ++i) {
        retraso += kPasoEstrella;
        engine::RectTransform* estrella = _start[static_cast<size_t>(i)];
        if (!estrella) continue;
        estrella->gameObject().SetActive(true);
        estrella->transform().SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(estrella->transform(), 1.f, kDuracionEstrella).SetDelay(retraso);
    }
}

}  // namespace Juego1
