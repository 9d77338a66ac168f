#pragma once
// A balloon type: its picture, the picture its pop burst throws, and the mission requirement it counts
// for. A data asset owned by the content registry; the sprites belong to the sprite cache and the
// mission asset is wired by the scene author.

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class IMisionSumar;

class GlobosSo : public engine::Asset, public EventosIListener::IListenerMisionesSo {
  public:
    const engine::Sprite* spriteGlobo = nullptr;
    const engine::Sprite* spriteParticula = nullptr;  // the pop burst's bits
    IMisionSumar* misionesSo = nullptr;               // optional; outlives the type
    int _index = 0;                                   // mission requirement slot this type counts for
    int _id = 0;                                      // id that requirement must carry
    // Authored beside the fields above: the drawn size of the balloon at scale 1.
    engine::Vec2 tamanoSprite{0.9f, 1.2f};

    // One popped balloon of this type for requirement _index, if its id is _id.
    void Misiones() override;
    const engine::Sprite* TipoDeSprite() const override { return spriteGlobo; }
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }
};

}  // namespace Juego1
