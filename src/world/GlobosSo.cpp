/*
 * Reports a pop to the missions asset, if one is set.
 */
#include "world/GlobosSo.h"

#include "world/IMisionSumar.h"

namespace Juego1 {

void GlobosSo::Misiones() {
    if (misionesSo) misionesSo->MisionSumar(_index, _id);
}

}  // namespace Juego1
