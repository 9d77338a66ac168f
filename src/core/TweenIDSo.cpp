#include "core/TweenIDSo.h"

#include "engine/Tweens.h"

namespace Juego1 {

void TweenIDSo::TweenKillAll(bool complete) {
    _ids.clear();
    for (const IDS& entrada : IDs) _ids.push_back(entrada.id);
    engine::Tweens::KillAll(complete, _ids);
}

}  // namespace Juego1
