#pragma once
// A spline-shaped sprite: a closed Spline drawn as a filled body and an edge strip along its upward
// faces (engine/SplineShapeGeometry.h), through MeshRenderers that it adds to its own object: one for
// the body and, after it, one per edge variant of the profile, so the strip always draws over the body.
//
// The meshes follow the spline and the profile: BakeMesh() rebuilds them at once (so a shape edited
// this frame is drawn this frame); otherwise Update rebuilds them when something changed. Nothing is
// rebuilt while nothing changes.
//
// The profile and its sprites are not owned: they must outlive the shape (profiles are assets of the
// run, sprites belong to the sprite cache).

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Spline.h"
#include "engine/render/SplineShapeGeometry.h"

namespace engine {

class Material;
class MeshRenderer;
class Sprite;

struct SplineShapeProfile {
    const Sprite* fill = nullptr;      // tiled at its own world size inside the outline
    std::vector<const Sprite*> edges;  // edge variants; a point's sprite index picks one
    float edgeHeight = 0.5f;           // strip thickness; each copy keeps its sprite's aspect
    float edgeOutside = 0.5f;          // share of the thickness outside the outline
    float edgeMaxAngle = 60.f;         // faces turned further from straight up get no strip
};

class SplineShape : public Component {
  public:
    // Edits go through the Spline's setters; the shape notices them by the spline's version.
    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }

    const SplineShapeProfile* Profile() const { return profile_; }
    void SetProfile(const SplineShapeProfile* profile);

    // Drawing order of every renderer of the shape (the edge strip stays above the body).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // On every renderer of the shape; nullptr for none.
    void SetMaterial(Material* material);

    // Rebuilds the meshes now.
    void BakeMesh();

    const SplineShapeGeometry& Geometry() const { return geometry_; }
    MeshRenderer* FillRenderer() const { return fill_; }
    const std::vector<MeshRenderer*>& EdgeRenderers() const { return edges_; }

    // After the game's updates that edit shapes.
    int ExecutionOrder() const override { return 900; }
    void Update() override;

  private:
    MeshRenderer& AddRenderer();
    SplineShapeStyle Style() const;

    Spline spline_;
    const SplineShapeProfile* profile_ = nullptr;
    int sortingOrder_ = 0;
    Material* material_ = nullptr;
    SplineShapeGeometry geometry_;
    MeshRenderer* fill_ = nullptr;
    std::vector<MeshRenderer*> edges_;
    std::uint64_t bakedVersion_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
