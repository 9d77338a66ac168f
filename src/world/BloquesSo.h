#pragma once
// A block type: its two looks, collider shapes, sounds, whether it moves at all, how hard one contact
// must be to break it, and the mission requirement it counts for. A data asset owned by the content
// registry; the sprites belong to the sprite cache and the mission asset is wired by the scene author.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "world/AudioExplosionBloques.h"
#include "world/AudioImpactoBloques.h"
#include "world/DamageBloques.h"
#include "world/EstadoBloque.h"

namespace engine {
class Sprite;
}

namespace Juego1 {

class IMisionSumar;

class BloquesSo : public engine::Asset, public EventosIListener::IListenerMisionesSo {
  public:
    const engine::Sprite* spriteBase = nullptr;    // normal look
    const engine::Sprite* spriteDamage = nullptr;  // damaged look (the same picture with cracks)
    AudioImpactoBloques audioImpacto = AudioImpactoBloques::audioImpactoMadera;
    AudioExplosionBloques audioexplosion = AudioExplosionBloques::audioExplosionMadera;
    EstadoBloque estadoBloque = EstadoBloque::BloqueDinamico;
    bool polyColider = false;
    std::vector<engine::Vec2> polyColiderSize{{0, 0}, {0, 0}, {0, 0}};
    bool circleColider = false;
    float circleColiderSize = 0.5f;
    bool boxColider = false;
    engine::Vec2 boxColiderSize{1, 1};
    float edgeRadius = 0;
    DamageBloques damageBloques = DamageBloques::damageCeleste;
    IMisionSumar* misionesSo = nullptr;  // optional; outlives the type
    int _index = 0;                      // mission requirement slot this type counts for
    int _id = 0;                         // id that requirement must carry
    // Authored beside the fields above: the body's mass, the drawn size of both looks (world units at
    // scale 1, matching the collider), and the chips the debris burst throws along with pieces of the
    // block's own picture (the family's debris sprite).
    float masa = 1;
    engine::Vec2 tamanoSprite{1, 1};
    const engine::Sprite* spriteEscombro = nullptr;

    // One broken block of this type for requirement _index, if its id is _id.
    void Misiones() override;
    // The picture of the requirement.
    const engine::Sprite* TipoDeSprite() const override { return spriteBase; }
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }

    bool Estatico() const { return estadoBloque == EstadoBloque::BloqueEstatico; }
    // The break threshold as a squared relative speed.
    float Umbral() const { return static_cast<float>(static_cast<int>(damageBloques)); }
};

}  // namespace Juego1
