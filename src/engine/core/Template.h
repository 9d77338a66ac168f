#pragma once
// An object template: a function that builds an object hierarchy under `parent` (nullptr = scene root)
// with the template's own local placement, and returns its root. Templates are built active, so the
// components' creation steps have run when the function returns (outside a scene build).

#include <functional>

#include "engine/core/GameObject.h"

namespace engine {

using Template = std::function<GameObject&(GameObject* parent)>;

}  // namespace engine
