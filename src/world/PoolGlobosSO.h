#pragma once
// The balloon builder: places and types one balloon per entry of the level's posicionesGlobos.
//
// A template over what it uses of the balloon and its type (a `globosSo` field and `Entrada()` before
// activation), so tests may build it over stand-ins; PoolGlobosSO<> is the game's builder.

#include "engine/core/GameObject.h"
#include "world/Globos.h"
#include "world/GlobosSo.h"
#include "world/PoolNivelGenericSO.h"

namespace Juego1 {

template <class TGlobos = Globos, class TGlobosSo = GlobosSo>
class PoolGlobosSO : public PoolNivelGenericSO<TGlobos, TGlobosSo> {
  protected:
    int Cantidad(const NivelesSo& nivel) const override { return this->Longitud(nivel.posicionesGlobos); }
    void Colocar(const NivelesSo& nivel) override {
        const int n = Cantidad(nivel);
        for (int i = 0; i < n; ++i) {
            const PosicionesGlobos& r = nivel.posicionesGlobos[static_cast<std::size_t>(i)];
            TGlobos* op = this->_objectos[static_cast<std::size_t>(i)];
            if (!op) continue;  // its scene is gone
            TGlobos& o = *op;
            TGlobosSo* tipo = this->Tipo(r.tipoDeGlobo);
            if (!tipo) continue;
            o.transform().SetLocalPosition(r.posicionesGlobos);
            o.globosSo = tipo;
            o.Entrada();
            o.gameObject().SetActive(true);
        }
    }
};

}  // namespace Juego1
