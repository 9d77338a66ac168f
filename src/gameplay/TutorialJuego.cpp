/*
 * Shows the current level's hint picture with a pulsing hand and takes it away on request.
 * Tutorial does the placing, at once on start or after a short wait on a level change, and reads
 * everything from the level record. SacarTutorial fades both sprites and pauses the pulse, which
 * is one endless tween kept in a member and restarted for later hints.
 */
#include "gameplay/TutorialJuego.h"

#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "core/TimeCorutines.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

const NivelesSo* TutorialJuego::NivelActual() const {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = EstadoPartida::Actual().nivel;
    if (!catalogo || nivel < 0 || nivel >= static_cast<int>(catalogo->nivelesSo.size())) return nullptr;
    return &catalogo->nivelesSo[static_cast<size_t>(nivel)];
}

void TutorialJuego::Tutorial() {
    if (!_fondoTutorial) return;
    engine::GameObject& fondo = _fondoTutorial->gameObject();
    const NivelesSo* nivel = NivelActual();
    // A level without a hint must switch the picture off, as the previous level's may still be
    // showing.
    if (!nivel || nivel->spriteTutorial.empty()) {
        fondo.SetActive(false);
        return;
    }
    engine::SpriteRenderer* mano =
        _manoTutorial ? _manoTutorial->Owner().GetComponent<engine::SpriteRenderer>() : nullptr;
    // An earlier fade leaves picture and hand at alpha 0, so both go back to opaque before being
    // shown.
    _fondoTutorial->SetColor({1, 1, 1, 1});
    if (mano) mano->SetColor({1, 1, 1, 1});
    const std::string ruta =
        _carpetaAssets.empty() ? nivel->spriteTutorial : _carpetaAssets + "/" + nivel->spriteTutorial;
    _fondoTutorial->SetSprite(engine::Sprite::Load(ruta));
    fondo.transform().SetLocalPosition({nivel->posicionTutorial.x, nivel->posicionTutorial.y, 0.f});
    if (_manoTutorial)
        _manoTutorial->SetLocalPosition({nivel->posicionTutorialMano.x, nivel->posicionTutorialMano.y, 0.f});
    fondo.SetActive(true);
    // A live pulse is restarted, not made again, so two tweens never scale the hand together. A
    // new one swings between the hand's current scale and 1, half a second each way.
    if (_tweenMano.IsActive()) {
        _tweenMano.Restart();
    } else if (_manoTutorial) {
        _tweenMano = engine::Tweens::Scale(*_manoTutorial, 1.f, 0.5f)
                         .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
                         .SetId(kIdTweenMano);
    }
}

void TutorialJuego::Next() {
    const NivelesSo* nivel = NivelActual();
    if (nivel && !nivel->spriteTutorial.empty()) StartRoutine(MostrarDespues());
}

// The level is looked up again inside Tutorial after the wait, so the hint shown belongs to the
// level current at that moment.
engine::Routine TutorialJuego::MostrarDespues() {
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    Tutorial();
}

void TutorialJuego::IReset() {
    // Paused and not killed, so Tutorial can restart the same tween.
    if (_tweenMano.IsPlaying()) _tweenMano.Pause();
}

void TutorialJuego::SacarTutorial() {
    if (!_fondoTutorial) return;
    engine::GameObject& fondo = _fondoTutorial->gameObject();
    if (!fondo.ActiveSelf()) return;
    engine::GameObject* o = &fondo;
    // The object is switched off only once the one-second fade ends; from then on further calls
    // stop at the check above.
    engine::TweenFade(*_fondoTutorial, 0.f, 1.f).OnComplete([o] { o->SetActive(false); });
    if (_manoTutorial)
        if (engine::SpriteRenderer* mano = _manoTutorial->Owner().GetComponent<engine::SpriteRenderer>())
            engine::TweenFade(*mano, 0.f, 1.f);
    _tweenMano.Pause();
}

}  // namespace Juego1
