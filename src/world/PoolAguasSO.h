#pragma once
// The water builder: places and sizes one water area per entry of the level's areasAgua.

#include "engine/core/GameObject.h"
#include "world/Agua.h"
#include "world/PoolNivelGenericSO.h"

namespace Juego1 {

class PoolAguasSO : public PoolNivelGenericSO<Agua> {
  protected:
    int Cantidad(const NivelesSo& nivel) const override { return Longitud(nivel.areasAgua); }
    void Colocar(const NivelesSo& nivel) override {
        const int n = Cantidad(nivel);
        for (int i = 0; i < n; ++i) {
            const AreasAgua& r = nivel.areasAgua[static_cast<std::size_t>(i)];
            Agua& o = *_objectos[static_cast<std::size_t>(i)];
            o.transform().SetLocalPosition(r.posicionAgua);
            o.gameObject().SetActive(true);
            o.Entrada(r.tamanoAgua);
        }
    }
};

}  // namespace Juego1
