/*
 * Reports a broken block to the mission asset, if one is set.
 */
#include "world/BloquesSo.h"

#include "world/IMisionSumar.h"

namespace Juego1 {

void BloquesSo::Misiones() {
    if (misionesSo) misionesSo->MisionSumar(_index, _id);
}

}  // namespace Juego1
