#pragma once
// A material: a bag of float and 4-vector properties shared by the renderers that point at it, so
// animating one value changes every renderer using it. Properties are addressed by an integer id that
// PropertyToId resolves once from a name (ids are the same for a name for the whole process).
//
// What the drawing code reads (any other property is kept for the game and not drawn):
//   "_Color"  vector (r, g, b, a): tint, multiplied into the renderer's own colour;
//   "_Alpha"  float: multiplies the alpha;
//   "_Fade"   float: multiplies the alpha too (transition effects fade a whole layer with it).
// A property that was never set reads as the fallback given to the getter and does not affect drawing.
//
// Ownership: whoever creates a material owns it (a data asset, a scene object); renderers hold a
// plain pointer, so a material must outlive the renderers that use it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

enum class BlendMode { Alpha, Additive };

class Material {
  public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    static int PropertyToId(std::string_view name);

    const std::string& Name() const { return name_; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode mode) { blend_ = mode; }

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    void SetFloat(int id, float value);
    float GetFloat(int id, float fallback = 0.f) const;
    void SetVector(int id, Vec4 value);
    Vec4 GetVector(int id, Vec4 fallback = {}) const;
    void SetColor(int id, Color c) { SetVector(id, {c.r, c.g, c.b, c.a}); }
    Color GetColor(int id, Color fallback = {}) const;

    // What the draw code multiplies into a renderer's colour: tint and alpha factors combined.
    Color DrawTint() const;

  private:
    struct Property {
        int id;
        Vec4 value;
    };
    const Property* Find(int id) const;
    Property& Slot(int id);

    std::string name_;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<Property> properties_;
};

}  // namespace engine
