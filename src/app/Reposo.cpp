#include "app/Reposo.h"

#include "gameplay/PoolPersonajeSO.h"

namespace app {

bool EnReposo(const Juego1::PoolPersonajeSO& personajes) {
    // No script input is left to tap an ability; the level flow asks the same with a player there.
    return personajes.EnReposo(false);
}

}  // namespace app
