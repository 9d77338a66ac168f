/*
 * Stores shader-style properties as four-component values under integer ids and combines some of
 * them into a draw tint. Names become ids through one table shared by all materials.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {

int Material::PropertyToId(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before insertion, so the first name gets 1 and the next 2; a known name
    // keeps its id.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    (void)added;
    return it->second;
}

const Material::Property* Material::Find(int id) const {
    for (const Property& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

// The returned reference is good until another property is added, which may move the vector's
// storage.
Material::Property& Material::Slot(int id) {
    for (Property& p : properties_)
        if (p.id == id) return p;
    properties_.push_back({id, {}});
    return properties_.back();
}

void Material::SetFloat(int id, float value) {
    // Floats occupy x, so GetFloat on a vector property returns its x.
    Slot(id).value = {value, 0, 0, 0};
}

float Material::GetFloat(int id, float fallback) const {
    const Property* p = Find(id);
    return p ? p->value.x : fallback;
}

void Material::SetVector(int id, Vec4 value) {
    Slot(id).value = value;
}

Vec4 Material::GetVector(int id, Vec4 fallback) const {
    const Property* p = Find(id);
    return p ? p->value : fallback;
}

Color Material::GetColor(int id, Color fallback) const {
    const Property* p = Find(id);
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : fallback;
}

Color Material::DrawTint() const {
    static const int color = PropertyToId("_Color");
    static const int alpha = PropertyToId("_Alpha");
    static const int fade = PropertyToId("_Fade");
    Color c = GetColor(color, Color{});
    // Colour alpha 0.8 with both factors at 0.5 gives 0.2; an unset factor counts as 1.
    c.a *= Clamp01(GetFloat(alpha, 1.f)) * Clamp01(GetFloat(fade, 1.f));
    return c;
}

}  // namespace engine
