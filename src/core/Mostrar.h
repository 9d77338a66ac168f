#pragma once
// Null-safe show, hide and enable for the authored references the game's components hold: any of them
// may be left unset, and a step on a missing one is skipped.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Juego1 {

inline void Mostrar(engine::GameObject* o, bool mostrar) {
    if (o) o->SetActive(mostrar);
}

// A component's object.
template <class C>
void Mostrar(C* c, bool mostrar) {
    if (c) c->gameObject().SetActive(mostrar);
}

inline void Interactuable(engine::Button* b, bool si) {
    if (b) b->SetInteractable(si);
}

}  // namespace Juego1
