#pragma once
// Draws textured triangles given in the object's local space (spline terrain: the filled body and the
// edge strip). UVs may run past 0..1 to repeat the texture: SetMesh cuts triangles along whole-number
// uv lines once, so every piece maps into a single copy of the texture (renderers cannot wrap). The
// mesh is copied; rebuilding it is the caller's explicit step, never done per frame.

#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

class Sprite;

struct Mesh {
    std::vector<Vec2> vertices;  // local space
    std::vector<Vec2> uv;        // one per vertex; v = 0 at the picture's bottom
    std::vector<Color> colors;   // optional: one per vertex, or empty for white
    std::vector<int> indices;    // triangles; out-of-range indices drop their triangle
};

class MeshRenderer : public RendererComponent {
  public:
    void SetMesh(const Mesh& mesh);
    void ClearMesh();
    int TriangleCount() const { return static_cast<int>(vertices_.size() / 3); }

    // nullptr draws the triangles in the colour alone.
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(detail::DrawContext& ctx) override;

  private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  // within 0..1 after cutting
        Color color;
    };
    std::vector<Vertex> vertices_;  // three per triangle
    float unitsPerUv_ = 1.f;        // world units of one texture copy, for picking the raster size
    const Sprite* sprite_ = nullptr;
    Color color_{};
};

}  // namespace engine
