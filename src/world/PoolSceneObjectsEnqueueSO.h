#pragma once
// The round-robin array over plain scene objects (no component type).

#include "world/PoolObjectsEnqueueSO.h"

namespace Juego1 {

class PoolSceneObjectsEnqueueSO : public PoolObjectsEnqueueSO<engine::GameObject> {};

}  // namespace Juego1
