/*
 * Turns the current level's polylines into enabled edge colliders on one holder object. IStart and
 * IReset both end in AjustarColliders, which grows the list when needed and gives the first
 * colliders one polyline each. That pass enables colliders but disables no surplus one, so
 * DisableObjects must run before IReset when the next level has fewer polylines, or leftover
 * ground stays solid.
 */
#include "world/PoolEdgeColliders2DSO.h"

#include "core/EstadoPartida.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider.h"
#include "world/Capas.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

void PoolEdgeColliders2DSO::IStart() {
    _listaEdgesColliders = {};
    _listaEdgesColliders.reserve(4);
    engine::GameObject& holder = engine::World::Get().CreateObject("EdgeColliders2D");
    _respawn = &holder.transform();
    _respawn->SetPosition({0, 0, 0});
    holder.SetLayer(kCapaTerreno);
    AjustarColliders();
}

void PoolEdgeColliders2DSO::DisableObjects() {
    for (engine::EdgeCollider* e : _listaEdgesColliders)
        if (e) e->SetEnabled(false);
}

void PoolEdgeColliders2DSO::IReset() {
    AjustarColliders();
}

void PoolEdgeColliders2DSO::Clear() {
    _listaEdgesColliders = {};
    _respawn = nullptr;
}

void PoolEdgeColliders2DSO::AjustarColliders() {
    const LevelManagerSO* lm = _levelManagerSO;
    const int nivel = EstadoPartida::Actual().nivel;
    if (!lm || !_respawn || nivel < 0 || nivel >= static_cast<int>(lm->nivelesSo.size())) return;
    const auto& lineas = lm->nivelesSo[static_cast<size_t>(nivel)].edgeCollider2DPoints;
    // With 3 colliders held and 5 polylines, two are added here; with 5 held and 3 needed, none. A
    // new one stays disabled until it has points.
    while (_listaEdgesColliders.size() < lineas.size()) {
        auto& e = _respawn->Owner().AddComponent<engine::EdgeCollider>();
        e.SetEnabled(false);
        e.SetEdgeRadius(kRadioBorde);
        _listaEdgesColliders.push_back(&e);
    }
    for (size_t i = 0; i < lineas.size(); ++i) {
        engine::EdgeCollider* e = _listaEdgesColliders[i];
        if (!e) continue;                       // its scene is gone
        e->SetPoints(lineas[i].colliderEdges);  // before enabling, so the shape is built once
        e->SetEnabled(true);
    }
}

}  // namespace Juego1
