#pragma once
// The invisible ground of a level: one edge collider per polyline of the level's edgeCollider2DPoints,
// all carried by one holder object at the world origin on the terrain layer. Colliders are reused:
// the list grows to the largest level seen and never shrinks; the ones a level does not need stay
// disabled.
//
// A data asset driven by the pool coordinator. The colliders belong to the holder object, which
// belongs to the scene; Clear only forgets them.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneRef.h"

namespace engine {
class EdgeCollider;
class Transform;
}  // namespace engine

namespace Juego1 {

struct LevelManagerSO;

class PoolEdgeColliders2DSO : public engine::Asset,
                              public EventosIListener::IListenerStart,
                              public EventosIListener::IListenerDisableObjects,
                              public EventosIListener::IListenerReset,
                              public EventosIListener::IListenerClear {
  public:
    static constexpr float kRadioBorde = 0.1f;

    engine::SceneRefList<engine::EdgeCollider> _listaEdgesColliders;  // weak: they belong to the scene
    engine::SceneRef<engine::Transform> _respawn;                     // the holder "EdgeColliders2D" (weak)
    const LevelManagerSO* _levelManagerSO = nullptr;

    // Makes the holder, then fits the colliders to the current level.
    void IStart() override;
    void DisableObjects() override;
    // Fits the colliders to the current level.
    void IReset() override;
    void Clear() override;

  private:
    void AjustarColliders();
};

}  // namespace Juego1
