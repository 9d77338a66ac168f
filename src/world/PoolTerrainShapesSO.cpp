/*
 * Builds the terrain splines of the current level and moves their root between hidden and resting
 * heights. IStart and Animate hand a timed routine to the transition host, or finish at once
 * without one; both ways go through Reconstruir, which grows the list and fills it. _enSitio ties
 * the paths together: it is cleared when a start or level change begins, set when the rise
 * completes, and read by IReset to decide whether there is work to do.
 */
#include "world/PoolTerrainShapesSO.h"

#include <algorithm>

#include "core/EstadoPartida.h"
#include "core/TimeCorutines.h"
#include "core/TransicionEscenas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

// Null for a negative index or one past the end: with 10 levels, index 10 gives null. The pointer
// refers into the catalogue's own vector.
const NivelesSo* PoolTerrainShapesSO::NivelActual() const {
    const LevelManagerSO* lm = _levelManagerSO;
    const int n = EstadoPartida::Actual().nivel;
    if (!lm || n < 0 || n >= static_cast<int>(lm->nivelesSo.size())) return nullptr;
    return &lm->nivelesSo[static_cast<size_t>(n)];
}

void PoolTerrainShapesSO::IStart() {
    _enSitio = false;
    const NivelesSo* nivel = NivelActual();
    Init(nivel ? static_cast<int>(nivel->posicionesTerrainShapes.size()) : 0);
    if (TransicionEscenas* host = EstadoPartida::Actual().transicionEscenas) {
        host->StartRoutine(RutinaInicio());
        return;
    }
    Reconstruir();
    if (_respawn) _respawn->SetPosition({_respawn->Position().x, 0, _respawn->Position().z});
    _enSitio = true;
}

void PoolTerrainShapesSO::Animate() {
    // Cleared before the routine starts, so a restart during the change does not take the old
    // terrain for finished.
    _enSitio = false;
    if (TransicionEscenas* host = EstadoPartida::Actual().transicionEscenas) {
        host->StartRoutine(RutinaCambioNivel());
        return;
    }
    for (engine::SplineShape* c : _objectos)
        if (c) c->gameObject().SetActive(false);
    Reconstruir();
    _enSitio = true;
}

// Swaps the shapes where the root stands, with no descent or wait: a root caught at y = -12 rises
// from -12.
void PoolTerrainShapesSO::IReset() {
    if (_enSitio) return;
    for (engine::SplineShape* c : _objectos) c->gameObject().SetActive(false);
    Reconstruir();
    Deslizar(0.f);
}

void PoolTerrainShapesSO::Clear() {
    _enSitio = false;
    _tween.Kill();
    _objectos = {};
    _respawn = nullptr;
    _perfiles.Olvidar();
}

void PoolTerrainShapesSO::Reconstruir() {
    const NivelesSo* nivel = NivelActual();
    if (!nivel || !_respawn) return;
    // Growth comes first because AsignarPuntos stops at the list's size and would drop the surplus
    // shapes.
    AsegurarCantidad(static_cast<int>(nivel->posicionesTerrainShapes.size()));
    AsignarPuntos(*nivel);
}

void PoolTerrainShapesSO::Deslizar(float y) {
    if (!_respawn) return;
    // One tween at a time moves the root, so a rise replaces a descent still running.
    _tween.Kill();
    _tween = engine::Tweens::MoveY(*_respawn, y, kDuracionDeslizar);
    // Only the rise marks the terrain as in place; a descent to kAlturaOculta leaves the flag
    // false.
    if (y == 0.f) _tween.OnComplete([this] { _enSitio = true; });
}

engine::Routine PoolTerrainShapesSO::RutinaInicio() {
    Reconstruir();
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    Deslizar(0.f);
}

engine::Routine PoolTerrainShapesSO::RutinaCambioNivel() {
    if (!_respawn) co_return;
    // A root already below 0 is not sent down again.
    if (_respawn->LocalPosition().y >= 0.f) Deslizar(kAlturaOculta);
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    if (!_respawn) co_return;  // the scene was left meanwhile
    // AsignarPuntos activates only what the level needs, so going from 6 shapes to 4 leaves the
    // last 2 hidden by this loop.
    for (engine::SplineShape* c : _objectos)
        if (c) c->gameObject().SetActive(false);
    Reconstruir();
    co_await TimeCorutines::Esperar(TimeEnum::T200ms);
    Deslizar(0.f);
}

void PoolTerrainShapesSO::AsignarPuntos(const NivelesSo& nivel) {
    const auto& shapes = nivel.posicionesTerrainShapes;
    const size_t n = std::min(shapes.size(), _objectos.size());
    for (size_t i = 0; i < n; ++i) {
        engine::SplineShape& c = *_objectos[i];
        const PosicionesTerrainShapes& s = shapes[i];
        engine::Spline& spline = c.spline();
        // List items are reused, so the former outline must go before points are inserted from
        // index 0.
        spline.Clear();
        c.SetProfile(_perfiles.De(s.terrainShapeRender));
        // The arrays are parallel; a short one ends the outline rather than reading past it.
        const size_t puntos = std::min({s.posiciones.size(), s.shapeTangentMode.size(), s.leftTangent.size(),
                                        s.rightTangent.size(), s.indexSprite.size()});
        for (size_t j = 0; j < puntos; ++j) {
            const int k = static_cast<int>(j);
            spline.InsertPointAt(k, s.posiciones[j].xy());
            spline.SetTangentMode(k, static_cast<engine::TangentMode>(s.shapeTangentMode[j]));
            spline.SetLeftTangent(k, s.leftTangent[j].xy());
            spline.SetRightTangent(k, s.rightTangent[j].xy());
            spline.SetSpriteIndex(k, s.indexSprite[j]);
        }
        c.SetSortingOrder(s.sortingOrder);
        c.gameObject().SetActive(true);
        // Baked last, once points, tangents and profile are all set.
        c.BakeMesh();
    }
}

engine::Template PlantillaTerrainShape() {
    // The lambda captures nothing, so it can be kept and called repeatedly, each call making a new
    // object under the given parent.
    return [](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o = engine::World::Get().CreateObject("TerrainShape", parent);
        o.AddComponent<engine::SplineShape>();
        return o;
    };
}

}  // namespace Juego1
