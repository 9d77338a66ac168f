#include "engine/detail/WorldPick.h"

namespace engine::detail {

GameObject* PickWorldObject(Vec2, std::uint32_t) {
    return nullptr;
}

}  // namespace engine::detail
