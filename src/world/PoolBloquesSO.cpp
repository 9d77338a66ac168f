#include "world/PoolBloquesSO.h"

#include "engine/core/GameObject.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/KinematicPath.h"

namespace Juego1 {

void PoolBloquesSO::Colocar(const NivelesSo& nivel) {
    const int n = Cantidad(nivel);
    for (int i = 0; i < n; ++i) {
        const PosicionesBloques& r = nivel.posicionesBloques[static_cast<std::size_t>(i)];
        Bloques* op = _objectos[static_cast<std::size_t>(i)];
        if (!op) continue;  // its scene is gone
        Bloques& o = *op;
        BloquesSo* tipo = Tipo(r.tipoDeBloque);
        if (!tipo) continue;
        engine::Transform& t = o.transform();
        t.SetLocalPosition(r.posicionesBloques);
        t.SetLocalEulerAngles({0, 0, r.rotacionesObjectosZ});
        o.bloquesSo = tipo;
        ConfigurarJunta(o, r);
        o.gameObject().SetActive(true);
        o.Entrada();
        ConfigurarBisagra(o, r);
        PonerEnCamino(o._camino, *o.rb, r.camino);
    }
}

// The hinge holds against the world or the named block, at the anchor (local like the block's position).
void PoolBloquesSO::ConfigurarBisagra(Bloques& o, const PosicionesBloques& r) {
    if (!o._bisagra) return;
    engine::HingeJoint& bisagra = *o._bisagra;
    const Bisagra& b = r.bisagra;
    if (!b.activa || o.bloquesSo->Estatico()) {
        bisagra.SetEnabled(false);
        return;
    }
    const int k = b.bloque;
    Bloques* otro = k >= 0 && k < Count() ? _objectos[static_cast<std::size_t>(k)] : nullptr;
    bisagra.SetConnectedBody(otro ? otro->rb : nullptr);
    const engine::Transform* padre = o.transform().Parent();
    const engine::Vec3 ancla{b.ancla.x, b.ancla.y, 0};
    bisagra.SetAnchor((padre ? padre->TransformPoint(ancla) : ancla).xy());
    bisagra.SetLimits(b.limites.x, b.limites.y);
    bisagra.SetUseLimits(b.conLimites);
    bisagra.SetEnabled(true);
}

// The first matching row decides: a static type has no joint; glue or a pinned record holds fully; a
// frozen rotation holds only the turn; anything else is free.
void PoolBloquesSO::ConfigurarJunta(Bloques& o, const PosicionesBloques& r) {
    engine::FrictionJoint& junta = *o.frictionJoint2D;
    const int h = r.hingeFrictionRigibodyBloque;
    const bool estatico = o.bloquesSo->Estatico();
    // NOLINTNEXTLINE(bugprone-branch-clone): one branch per row of the table above, in its order
    if (estatico) {
        junta.SetEnabled(false);
    } else if (h >= 0 || r.isKinematic) {
        junta.SetEnabled(true);
        junta.SetMaxForce(kFuerzaJunta);
        junta.SetMaxTorque(kFuerzaJunta);
    } else if (r.congelarRotacionZ) {
        junta.SetEnabled(true);
        junta.SetMaxForce(0);
        junta.SetMaxTorque(kFuerzaJunta);
    } else {
        junta.SetEnabled(false);
    }
    const bool pegado = h >= 0 && h < Count() && !estatico;
    junta.SetConnectedBody(pegado ? _objectos[static_cast<std::size_t>(h)]->rb : nullptr);
}

}  // namespace Juego1
