#include "app/Reposo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/PoolPersonajeSO.h"

namespace app {

bool EnReposo(const Juego1::PoolPersonajeSO& personajes) {
    if (engine::Physics::Mode() != engine::SimulationMode::Automatic) return false;
    if (engine::Physics::AwakeBodies() > 0 || engine::Physics::ActiveEffectors() > 0) return false;
    const int count = Juego1::PoolPersonajeSO::count;
    if (count >= 0 && !Juego1::Honda::isPickable) return false;
    const auto& lanzados = personajes._objectos;
    for (size_t i = static_cast<size_t>(count + 1); i < lanzados.size(); ++i) {
        const Juego1::Personaje* p = lanzados[i];
        if (!p || !p->gameObject().ActiveInHierarchy()) continue;
        if (p->tipoDePersonaje != 0 && !p->ActivableHabilidad()) return false;
        if (p->_rb && p->_rb->TouchesDynamicBody()) return false;
    }
    return true;
}

}  // namespace app
