#pragma once
// The block builder: places and types one block per entry of the level's posicionesBloques and sets
// each block's friction joint, which pins it to the world, glues it to another block of the level or
// only keeps it from turning, its hinge (to the world or to another block) and its path. A data asset in
// the list form; the blocks live under its parent object.

#include "world/Bloques.h"
#include "world/BloquesSo.h"
#include "world/PoolNivelGenericSO.h"

namespace Juego1 {

class PoolBloquesSO : public PoolNivelGenericSO<Bloques, BloquesSo> {
  public:
    // Limits of a joint that holds: force and torque.
    static constexpr float kFuerzaJunta = 1000000;

  protected:
    int Cantidad(const NivelesSo& nivel) const override { return Longitud(nivel.posicionesBloques); }
    void Colocar(const NivelesSo& nivel) override;
    void Salir(Bloques& bloque) override { bloque.Salida(); }

  private:
    void ConfigurarJunta(Bloques& o, const PosicionesBloques& r);
    void ConfigurarBisagra(Bloques& o, const PosicionesBloques& r);
};

}  // namespace Juego1
