#pragma once
// Base of every component that draws in the world (sprites, labels, particles, trails, lines, meshes).
// A renderer draws while it is enabled on an active object. Draw order within a camera: sorting layer,
// then sorting order, then farther first (larger world z), then creation order.
// A material, when set, is read at every draw (its tint and alpha, engine/Material.h): it must outlive
// the renderer. Derived classes that override OnEnable/OnDisable call the base versions.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleList.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
namespace detail {
struct DrawContext;
}

class RendererComponent : public Component {
  public:
    RendererComponent();
    ~RendererComponent() override;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Material* GetMaterial() const { return material_; }
    void SetMaterial(Material* material) { material_ = material; }
    std::uint64_t CreationSerial() const { return serial_; }

    // Engine-internal: emits this renderer's triangles for one camera.
    virtual void Draw(detail::DrawContext& ctx) = 0;
    // Called once per frame for every live renderer, whether or not the frame is drawn (trails record
    // their path here, after the frame's tweens).
    virtual void AdvanceFrame() {}

    // Live renderers, unordered (destroyed ones are skipped).
    static const HandleList<RendererComponent>& All();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The material's tint and alpha factors (white when there is no material).
    Color MaterialTint() const;

  private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    Material* material_ = nullptr;
    std::uint64_t serial_;
    bool registered_ = false;
};

}  // namespace engine
