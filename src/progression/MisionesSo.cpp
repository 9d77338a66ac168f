#include "progression/MisionesSo.h"

namespace Juego1 {

void MisionesSo::MisionSumar(int index, int id) {
    if (index < 0 || index >= _length || index >= static_cast<int>(_datos.size()) ||
        index >= static_cast<int>(misionesRequisitos.size()))
        return;
    const std::size_t i = static_cast<std::size_t>(index);
    if (misionesRequisitos[i].id == id) _datos[i] += 1;
}

}  // namespace Juego1
