#pragma once
// Engine-internal: the frame's triangle batches and the per-camera projection the renderers draw with.
// Vertices are in SDL pixel space (origin top-left). Buffers are reused frame to frame, so a steady
// scene draws without allocating.

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine::detail {

inline SDL_Color ToSdl(Color c) {
    auto u = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
    return {u(c.r), u(c.g), u(c.b), u(c.a)};
}

inline Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

inline SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

class DrawList {
  public:
    // Room for n vertices (a multiple of 3) drawn with this texture (nullptr: colour only).
    SDL_Vertex* Add(SDL_Texture* texture, SDL_BlendMode blend, int n);
    // Room for one quad, written as corners 0 1 2 0 2 3; the software path may draw it in tiles.
    SDL_Vertex* AddQuad(SDL_Texture* texture, SDL_BlendMode blend);
    void Flush(SDL_Renderer* renderer);

  private:
    // Draws vertices [first, first + count) of this list as triangles.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, int first, int count);
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Vertex* v, int count);

  public:
    int drawCalls = 0, triangles = 0;  // since the last ResetStats

    void ResetStats() { drawCalls = triangles = 0; }

  private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int first, count;
    };
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<int> quads_;         // where each AddQuad block starts, in order
    std::vector<SDL_Vertex> tiles_;  // a large turned quad cut into tiles (software path)
};

// Projects world points through one camera into SDL pixels.
class Projector {
  public:
    explicit Projector(const Camera& camera, int screenHeight);
    // false when the point is not in front of the near plane.
    bool Project(Vec3 world, SDL_FPoint& out) const;
    // Screen pixels per world unit for something at world z.
    float PixelsPerUnitAt(float worldZ) const;

  private:
    Camera::Pose pose_;
    float tanHalf_, aspect_, near_;
    Rect rect_;
    float screenH_;
};

struct DrawContext {
    const Projector& projector;
    DrawList& list;

    // Two triangles (0,1,2) (0,2,3) of a world quad; nothing when a corner is behind the camera.
    void Quad(SDL_Texture* texture, SDL_BlendMode blend, const Vec3 corners[4], const SDL_FPoint uv[4],
              SDL_Color color);
};

// A ribbon through points (world), each with its own half width and colour: trails and lines.
void DrawRibbon(DrawContext& ctx, SDL_BlendMode blend, const Vec3* points, int count, const float* halfWidths,
                const Color* colors);

}  // namespace engine::detail
