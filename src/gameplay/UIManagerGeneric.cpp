/*
 * Switches UI input by activating its dispatcher object, if set.
 */
#include "gameplay/UIManagerGeneric.h"

#include "engine/core/GameObject.h"

namespace Juego1 {

void UIManagerGeneric::ActivarInput(bool activar) {
    if (_eventSystem) _eventSystem->SetActive(activar);
}

}  // namespace Juego1
