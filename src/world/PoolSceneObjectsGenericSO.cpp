/*
 * Reads the pool's current slot without advancing it; an empty pool yields nullptr.
 */
#include "world/PoolSceneObjectsGenericSO.h"

namespace Juego1 {

engine::GameObject* PoolSceneObjectsGenericSO::GetSceneObject() const {
    if (_index < 0 || _index >= static_cast<int>(_objectos.size())) return nullptr;
    return _objectos[static_cast<size_t>(_index)];
}

}  // namespace Juego1
