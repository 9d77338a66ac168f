#pragma once
// The collectible builder: places and types one collectible per entry of the level's
// posicionesObjectosExtras, leaving out those the current game's level record marks as already taken
// (they stay inactive). Each placed collectible learns its index in the record.
//
// A template over what it uses of the collectible and its type (the `objectosExtrasSo` and
// `carameloColeccion` fields and `Entrada()` before activation), so tests may build it over stand-ins;
// PoolObjectosExtrasSO<> is the game's builder.

#include "core/EstadoPartida.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "world/ObjectosExtras.h"
#include "world/ObjectosExtrasSo.h"
#include "world/PoolNivelGenericSO.h"

namespace Juego1 {

// Whether collectible `indice` of level `nivel` is marked taken in the current game's level record. A
// missing record, or one shorter than the level or its collectibles, marks nothing.
bool ColeccionableTomado(int nivel, int indice);

template <class TExtra = ObjectosExtras, class TTipo = ObjectosExtrasSo>
class PoolObjectosExtrasSO : public PoolNivelGenericSO<TExtra, TTipo> {
  protected:
    int Cantidad(const NivelesSo& nivel) const override {
        return this->Longitud(nivel.posicionesObjectosExtras);
    }
    void Colocar(const NivelesSo& nivel) override {
        const int n = Cantidad(nivel);
        for (int i = 0; i < n; ++i) {
            if (ColeccionableTomado(EstadoPartida::Actual().nivel, i)) continue;
            const PosicionesObjectosExtras& r = nivel.posicionesObjectosExtras[static_cast<std::size_t>(i)];
            TExtra* op = this->_objectos[static_cast<std::size_t>(i)];
            if (!op) continue;  // its scene is gone
            TExtra& o = *op;
            TTipo* tipo = this->Tipo(r.tipoDeObjectosExtras);
            if (!tipo) continue;
            o.transform().SetLocalPosition(r.posicionesObjectosExtras);
            o.objectosExtrasSo = tipo;
            o.carameloColeccion = i;
            o.Entrada();
            o.gameObject().SetActive(true);
        }
    }
};

}  // namespace Juego1
