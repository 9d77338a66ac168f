/*
 * Sets or tweens one property on each of a group of materials. IStart must run first: it turns
 * each property name into an id, and until an entry has a material and a valid id its calls do
 * nothing. The group methods forward to every entry in order, the index methods to one. Each entry
 * holds a single tween, shared by its float and vector calls, so the latest call on an entry
 * replaces whatever was running.
 */
#include "world/ShadersMaterials.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Juego1 {

void ShadersMaterials::Shaders::IStart() {
    _materialID = engine::Material::PropertyToId(_nombreVariable);
    // Goes through SetFloat, so a name that resolves to a negative id writes nothing.
    SetFloat(_initializeZero ? 0.f : _valorFloat);
}

void ShadersMaterials::Shaders::SetFloat(float value) {
    if (!Listo()) return;
    // A tween left running would overwrite the value on its next step.
    _tween.Kill();
    _material->SetFloat(_materialID, value);
}

// Starts from what the material holds at that moment: a fade to 1 interrupted at 0.4 and sent to 0
// runs from 0.4 down.
void ShadersMaterials::Shaders::AnimateFloat(float value, float time) {
    if (!Listo()) return;
    _tween.Kill();
    // The callbacks capture the material and id by value, not the entry, so they stay valid if the
    // vector moves its entries.
    engine::Material* m = _material;
    const int id = _materialID;
    // Target-less: the material is an asset that outlives every scene.
    _tween = engine::Tweens::To([m, id] { return m->GetFloat(id); }, [m, id](float v) { m->SetFloat(id, v); },
                                value, time)
                 .SetEase(_ease);
}

// Writes z and w as 0, so only x and y of the property carry data.
void ShadersMaterials::Shaders::SetVector2(engine::Vec2 value) {
    if (!Listo()) return;
    _tween.Kill();
    _material->SetVector(_materialID, {value.x, value.y, 0, 0});
}

void ShadersMaterials::Shaders::AnimateVector2(engine::Vec2 value, float time) {
    if (!Listo()) return;
    _tween.Kill();
    engine::Material* m = _material;
    const int id = _materialID;
    _tween = engine::Tweens::To(
                 [m, id] {
                     const engine::Vec4 v = m->GetVector(id);
                     return engine::Vec2{v.x, v.y};
                 },
                 [m, id](engine::Vec2 v) {
                     m->SetVector(id, {v.x, v.y, 0, 0});
                 },
                 value, time)
                 .SetEase(_ease);
}

void ShadersMaterials::IStart() {
    for (Shaders& s : _shaders) s.IStart();
}
void ShadersMaterials::SetFloat(float value) {
    for (Shaders& s : _shaders) s.SetFloat(value);
}
// Each entry uses its own authored target and duration, so one call can send the materials to
// different values.
void ShadersMaterials::AnimateFloat() {
    for (Shaders& s : _shaders) s.AnimateFloat();
}
// The target is common to all, but each entry keeps its own duration.
void ShadersMaterials::AnimateFloat(float value) {
    for (Shaders& s : _shaders) s.AnimateFloat(value);
}
void ShadersMaterials::AnimateFloat(float value, float time) {
    for (Shaders& s : _shaders) s.AnimateFloat(value, time);
}
void ShadersMaterials::SetVector2(engine::Vec2 value) {
    for (Shaders& s : _shaders) s.SetVector2(value);
}
void ShadersMaterials::AnimateVector2() {
    for (Shaders& s : _shaders) s.AnimateVector2();
}
void ShadersMaterials::AnimateVector2(engine::Vec2 value) {
    for (Shaders& s : _shaders) s.AnimateVector2(value);
}
void ShadersMaterials::AnimateVector2(engine::Vec2 value, float time) {
    for (Shaders& s : _shaders) s.AnimateVector2(value, time);
}

// With 3 entries, 0 to 2 are valid and 3 or -1 gives nullptr. The pointer refers into _shaders, so
// use it at once and do not keep it across a resize.
ShadersMaterials::Shaders* ShadersMaterials::Entrada(int index) {
    if (index < 0 || index >= static_cast<int>(_shaders.size())) return nullptr;
    return &_shaders[static_cast<std::size_t>(index)];
}

void ShadersMaterials::SetFloatIndex(int index, float value) {
    if (Shaders* s = Entrada(index)) s->SetFloat(value);
}
void ShadersMaterials::AnimateFloatIndex(int index) {
    if (Shaders* s = Entrada(index)) s->AnimateFloat();
}
void ShadersMaterials::AnimateFloatIndex(int index, float value) {
    if (Shaders* s = Entrada(index)) s->AnimateFloat(value);
}
void ShadersMaterials::AnimateFloatIndex(int index, float value, float time) {
    if (Shaders* s = Entrada(index)) s->AnimateFloat(value, time);
}
void ShadersMaterials::SetVector2Index(int index, engine::Vec2 value) {
    if (Shaders* s = Entrada(index)) s->SetVector2(value);
}
void ShadersMaterials::AnimateVector2Index(int index) {
    if (Shaders* s = Entrada(index)) s->AnimateVector2();
}
void ShadersMaterials::AnimateVector2Index(int index, engine::Vec2 value) {
    if (Shaders* s = Entrada(index)) s->AnimateVector2(value);
}
void ShadersMaterials::AnimateVector2Index(int index, engine::Vec2 value, float time) {
    if (Shaders* s = Entrada(index)) s->AnimateVector2(value, time);
}

}  // namespace Juego1
