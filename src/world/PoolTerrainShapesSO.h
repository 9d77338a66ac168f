#pragma once
// The builder of a level's visible terrain: one spline-shaped sprite per entry of the level's
// posicionesTerrainShapes, filled and edged by the entry's profile. The terrain root (the pool's
// parent) starts at _positionRespawn and rises to y = 0 once the shapes are built; on a level change it
// slides down to y = -25, the shapes are rebuilt out of sight and it rises again. A restart of the same
// level leaves a terrain that is in place as it is; one that a restart caught on its way (the restart
// stops the routines and tweens that move it) is rebuilt for the current level and rises again.
//
// A data asset driven by the pool coordinator. Its timed routines run on the persistent transition
// overlay (EstadoPartida's transicionEscenas); without one the start and level-change steps still
// happen, at once.

#include "core/IListener.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/SplineShape.h"
#include "engine/tween/Tween.h"
#include "world/NivelesSo.h"
#include "world/PerfilesSpline.h"
#include "world/PoolListGenericSO.h"

namespace Juego1 {

class PoolTerrainShapesSO : public PoolListGenericSO<engine::SplineShape>,
                            public EventosIListener::IListenerStart,
                            public EventosIListener::IListenerAnimate,
                            public EventosIListener::IListenerReset,
                            public EventosIListener::IListenerClear {
  public:
    static constexpr float kAlturaOculta = -25.f;  // root y while a new level's terrain is built
    static constexpr float kDuracionDeslizar = 0.5f;

    // Where the profiles' sprite paths are resolved (the assets folder); authored.
    PerfilesSpline _perfiles;

    // Init(n) for the current level, then the start routine.
    void IStart() override;
    // The level-change routine.
    void Animate() override;
    // Puts back a terrain that is not in place: shapes of the current level, rising to y = 0.
    void IReset() override;
    // The current level's shapes are built and the root has come to rest at y = 0.
    bool EnSitio() const { return _enSitio; }
    // Forgets list and parent (the instances die with the scene).
    void Clear() override;

    // Puts level `nivel`'s splines into list items 0..n-1 (the list must hold n): points, tangents,
    // edge variants, profile and drawing order; activates them and rebuilds their meshes at once.
    void AsignarPuntos(const NivelesSo& nivel);

    // nivelesSo[nivel] of the catalogue, or nullptr when there is none.
    const NivelesSo* NivelActual() const;

  private:
    engine::Routine RutinaInicio();
    engine::Routine RutinaCambioNivel();
    void Deslizar(float y);
    void Reconstruir();

    engine::Tween _tween;
    bool _enSitio = false;
};

// The template of one terrain spline: an object carrying a SplineShape (its renderers come with it).
engine::Template PlantillaTerrainShape();

}  // namespace Juego1
