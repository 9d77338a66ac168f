#pragma once
// The explosive tank builder: places one tank per entry of the level's posicionesTanques, kinematic when
// the record pins it.
//
// A template over what it uses of the tank (its body `_rb`, its path `_camino` (may be null), `Entrada()`
// before activation and
// `DesactivarSceneObject()` before it is switched off), so tests may build it over a stand-in;
// PoolTanquesExplosivosSO<> is the game's builder.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "world/PoolNivelGenericSO.h"
#include "world/TanqueExplosivo.h"

namespace Juego1 {

template <class TTanque = TanqueExplosivo>
class PoolTanquesExplosivosSO : public PoolNivelGenericSO<TTanque> {
  protected:
    int Cantidad(const NivelesSo& nivel) const override { return this->Longitud(nivel.posicionesTanques); }
    void Colocar(const NivelesSo& nivel) override {
        const int n = Cantidad(nivel);
        for (int i = 0; i < n; ++i) {
            const PosicionesTanques& r = nivel.posicionesTanques[static_cast<std::size_t>(i)];
            TTanque* op = this->_objectos[static_cast<std::size_t>(i)];
            if (!op) continue;  // its scene is gone
            TTanque& o = *op;
            engine::Transform& t = o.transform();
            t.SetLocalPosition(r.posicionesTanques);
            t.SetLocalEulerAngles({0, 0, r.rotacionTanques});
            o._rb->SetBodyType(r.isKinematic ? engine::BodyType::Kinematic : engine::BodyType::Dynamic);
            PonerEnCamino(o._camino, *o._rb, r.camino);
            o.Entrada();
            o.gameObject().SetActive(true);
        }
    }
    void Salir(TTanque& tanque) override { tanque.DesactivarSceneObject(); }
};

}  // namespace Juego1
