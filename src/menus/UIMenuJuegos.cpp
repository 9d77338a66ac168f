/*
 * Sets up the main menu's mascot loop and star total once, in Start. Animacion builds an endless
 * sequence that moves the body and swaps the eye sprites. Estrellas reads the totals from the maps
 * asset and writes them to the text and the slider, so stars won later do not show until Start
 * runs on a new instance.
 */
#include "menus/UIMenuJuegos.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "gameplay/PoolPersonajeSO.h"
#include "menus/MenuUIMapasNivelesSO.h"

namespace Juego1 {

void UIMenuJuegos::Start() {
    Animacion();
    Estrellas();
}

void UIMenuJuegos::Animacion() {
    if (!_personajeImage) return;
    auto* cuerpo = _personajeImage->gameObject().GetComponent<engine::RectTransform>();
    if (!cuerpo) return;
    engine::Image* ojos = _personajeImageOjos;
    const PoolPersonajeSO* personajes = _personajes;
    // The hop is measured from the height found here: a mascot resting at y = 20 rises to 70 and
    // comes back to 20.
    const float y = cuerpo->AnchoredPosition().y;
    // One round: still until 0.5 s, rising and leaning until 1.0 s, then back down and upright by
    // 1.5 s. Eye sprite 1 shows from 0.5 s to 1.5 s and sprite 0 the rest of the time. The
    // callbacks hold copies of the two pointers, so changing the fields later does not affect the
    // running loop.
    _secuencia =
        engine::Tweens::NewSequence()
            .SetTarget(cuerpo->gameObject())
            .Insert(0.5f,
                    engine::TweenAnchorPosY(*cuerpo, y + 50.f, 0.5f).SetLoops(2, engine::LoopType::Yoyo))
            .InsertCallback(0.5f,
                            [ojos, personajes] {
                                if (ojos && personajes)
                                    ojos->SetSprite(personajes->SpritePersonajeOjosUI(0, 1));
                            })
            // A tilt with the hop, up and back: a full turn stood the mascot on its head mid-jump.
            .Insert(0.5f, engine::Tweens::LocalRotate(cuerpo->transform(), {0, 0, -kInclinacion}, 0.5f,
                                                      engine::RotateMode::Literal)
                              .SetLoops(2, engine::LoopType::Yoyo))
            .InsertCallback(1.5f,
                            [ojos, personajes] {
                                if (ojos && personajes)
                                    ojos->SetSprite(personajes->SpritePersonajeOjosUI(0, 0));
                            })
            .SetLoops(-1);
}

void UIMenuJuegos::Estrellas() {
    if (!_menuUIMapasNivelesSO) return;
    const MenuUIMapasNivelesSO& s = *_menuUIMapasNivelesSO;
    // Three stars per level: 5 maps of 20 levels give a maximum of 300.
    const int maximo = s.LengthBotonesMenuMapas() * s.LengthTotalNivelesPorMapa() * 3;
    const int actual = s.EstrellasTotalesActual();
    if (_textoEstrellasTotales)
        _textoEstrellasTotales->SetText(std::to_string(actual) + "/" + std::to_string(maximo));
    if (_sliderEstrellas) {
        _sliderEstrellas->SetWholeNumbers(true);
        // The range goes in before the value, so the total is placed against its own maximum and
        // not an earlier one.
        _sliderEstrellas->SetMinValue(0);
        _sliderEstrellas->SetMaxValue(static_cast<float>(maximo));
        _sliderEstrellas->SetValueWithoutNotify(static_cast<float>(actual));
    }
}

}  // namespace Juego1
