#include "world/PoolEnemigosSO.h"

#include "engine/core/GameObject.h"

namespace Juego1 {

void PoolEnemigosSO::Colocar(const NivelesSo& nivel) {
    const int n = Cantidad(nivel);
    for (int i = 0; i < n; ++i) {
        const PosicionesEnemigos& r = nivel.posicionesEnemigos[static_cast<std::size_t>(i)];
        Enemy* op = _objectos[static_cast<std::size_t>(i)];
        if (!op) continue;  // its scene is gone
        Enemy& o = *op;
        TiposDeEnemigosSo* tipo = Tipo(r.tipoDeEnemigo);
        if (!tipo) continue;
        engine::Transform& t = o.transform();
        // Back under the parent first (a dead enemy left it), so the record's placement is local to the
        // parent wherever the parent stands.
        t.SetParent(_respawn, true);
        t.SetLocalPosition(r.posicionesEnemigos);
        t.SetLocalScale(r.sizeEnemigos);
        o.tiposDeEnemigosSo = tipo;
        o.Entrada();
        o.gameObject().SetActive(true);
    }
}

}  // namespace Juego1
