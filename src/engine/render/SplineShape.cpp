/*
 * Turns a spline and a profile into meshes on renderers added to the same object. Update calls
 * BakeMesh when the dirty flag is set or the spline's version differs from the baked one. BakeMesh
 * derives a style from the profile, rebuilds the kept geometry and hands each mesh to its
 * renderer, creating renderers on first need and reusing them later.
 */
#include "engine/render/SplineShape.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

void SplineShape::SetProfile(const SplineShapeProfile* profile) {
    profile_ = profile;
    dirty_ = true;
}

void SplineShape::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (fill_) fill_->SetSortingOrder(order);
    for (MeshRenderer* r : edges_) r->SetSortingOrder(order);
}

void SplineShape::SetMaterial(Material* material) {
    material_ = material;
    if (fill_) fill_->SetMaterial(material);
    for (MeshRenderer* r : edges_) r->SetMaterial(material);
}

// The setters reach only renderers that already exist, so a new one must take the stored order and
// material here.
MeshRenderer& SplineShape::AddRenderer() {
    MeshRenderer& r = gameObject().AddComponent<MeshRenderer>();
    r.SetSortingOrder(sortingOrder_);
    r.SetMaterial(material_);
    return r;
}

SplineShapeStyle SplineShape::Style() const {
    SplineShapeStyle style;
    if (!profile_) return style;
    if (profile_->fill) style.fillTileSize = profile_->fill->WorldSize();
    style.edgeHeight = profile_->edgeHeight;
    style.edgeOutside = profile_->edgeOutside;
    style.edgeMaxAngle = profile_->edgeMaxAngle;
    for (const Sprite* s : profile_->edges) {
        // A variant without a sprite keeps its slot (so indices still match) and draws nothing.
        const Vec2 size = s ? s->WorldSize() : Vec2{1, 1};
        // Width over height, scaled to the strip: a 2 x 1 sprite on a strip 0.5 thick repeats
        // every 1 unit.
        style.edgeTileLength.push_back(size.y > 1e-6f ? profile_->edgeHeight * size.x / size.y : 1.f);
    }
    return style;
}

void SplineShape::BakeMesh() {
    BuildSplineShapeGeometry(spline_, Style(), geometry_);
    if (!fill_) fill_ = &AddRenderer();
    fill_->SetSprite(profile_ ? profile_->fill : nullptr);
    fill_->SetMesh(geometry_.fill);
    while (edges_.size() < geometry_.edges.size()) edges_.push_back(&AddRenderer());
    // The list never shrinks, so renderers left over from a profile with more variants are
    // cleared. Without a profile the geometry has no edges, so the first test also guards the
    // profile access.
    for (size_t k = 0; k < edges_.size(); ++k) {
        if (k < geometry_.edges.size() && profile_->edges[k]) {
            edges_[k]->SetSprite(profile_->edges[k]);
            edges_[k]->SetMesh(geometry_.edges[k]);
        } else {
            edges_[k]->ClearMesh();
        }
    }
    bakedVersion_ = spline_.Version();
    dirty_ = false;
}

void SplineShape::Update() {
    if (dirty_ || bakedVersion_ != spline_.Version()) BakeMesh();
}

}  // namespace engine
