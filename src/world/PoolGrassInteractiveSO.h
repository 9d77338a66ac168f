#pragma once
// The interactive grass builder: places, tints and sizes one tuft per entry of the level's
// posicionesGrassInteractives. On a level change its parent slides down out of view (Animate); the
// next rebuild snaps it back before the tufts are placed.
//
// A template over what it uses of the tuft and its type (the tuft's `_spriteRenderer` and
// `_boxCollider2D`, the type's `sprite`, `tamanoSprite` and `sizeBoxCollider`), so tests may build it
// over stand-ins; PoolGrassInteractiveSO<> is the game's builder.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "world/GrassInteractive.h"
#include "world/PoolNivelGenericSO.h"
#include "world/TiposDeGrassInteractive.h"

namespace Juego1 {

inline constexpr float kGrassBajadaY = -25.f;        // world y of the parent after the slide
inline constexpr float kGrassBajadaDuracion = 0.5f;  // seconds

template <class TGrass = GrassInteractive, class TTipo = TiposDeGrassInteractive>
class PoolGrassInteractiveSO : public PoolNivelGenericSO<TGrass, TTipo>,
                               public EventosIListener::IListenerAnimate {
  public:
    // Back to where Init put the parent (the world origin by default), at once, then the rebuild.
    void IReset() override {
        if (this->_respawn) {
            engine::Tweens::Kill(this->_respawn->Owner());
            this->_respawn->SetPosition(this->_positionRespawn);
        }
        PoolNivelGenericSO<TGrass, TTipo>::IReset();
    }
    void Animate() override {
        if (this->_respawn) engine::Tweens::MoveY(*this->_respawn, kGrassBajadaY, kGrassBajadaDuracion);
    }

  protected:
    int Cantidad(const NivelesSo& nivel) const override {
        return this->Longitud(nivel.posicionesGrassInteractives);
    }
    void Colocar(const NivelesSo& nivel) override {
        const int n = Cantidad(nivel);
        for (int i = 0; i < n; ++i) {
            const PosicionesGrassInteractive& r =
                nivel.posicionesGrassInteractives[static_cast<std::size_t>(i)];
            TGrass* op = this->_objectos[static_cast<std::size_t>(i)];
            if (!op) continue;  // its scene is gone
            TGrass& o = *op;
            TTipo* tipo = this->Tipo(r.tipoGrassInteractive);
            if (!tipo) continue;
            engine::Transform& t = o.transform();
            t.SetLocalPosition(r.posicionesGrassInteractive);
            t.SetLocalEulerAngles({0, 0, r.rotacionZ});
            o._spriteRenderer->SetSprite(tipo->sprite);
            o._spriteRenderer->SetSize(tipo->tamanoSprite);
            o._spriteRenderer->SetColor(r.colorSpriteRender);
            o._boxCollider2D->SetSize(tipo->sizeBoxCollider);
            o.gameObject().SetActive(true);
        }
    }
};

}  // namespace Juego1
