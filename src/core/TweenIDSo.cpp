#include "core/TweenIDSo.h"

#include <array>

#include "engine/tween/Tweens.h"

namespace Juego1 {

void TweenIDSo::TweenKillAll(bool complete) const {
    // Registries are short (at most the fifteen ids in use); a fixed buffer keeps the call allocation-free.
    std::array<int, 64> spare{};
    std::size_t n = 0;
    for (const IDS& entry : IDs)
        if (n < spare.size()) spare[n++] = entry.id;
    engine::Tweens::KillAll(complete, std::span<const int>(spare.data(), n));
}

}  // namespace Juego1
