#pragma once
// The balloon builder: places and types one balloon per entry of the level's posicionesGlobos.
//
// The balloon component (Globos) and its type (GlobosSo) come with the balloons themselves; until then
// the builder is written against what it needs of them: a `globosSo` field to type the balloon and an
// `Entrada()` to call before activation. PoolGlobosSO<> is the game's builder once they exist.

#include "engine/core/GameObject.h"
#include "world/PoolNivelGenericSO.h"

namespace Juego1 {

class Globos;
class GlobosSo;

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
