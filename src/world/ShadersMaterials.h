#pragma once
// A named set of material properties that are set or tweened together: the level's transition effect
// (the pool coordinator fades every level object with it) and the scenery's running values. A data
// asset; the materials it drives are not owned and must outlive it (they belong to the same registry).

#include <string>
#include <vector>

#include "core/IListener.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
}

namespace Juego1 {

class ShadersMaterials : public engine::Asset, public EventosIListener::IListenerStart {
  public:
    // One driven property of one material.
    class Shaders : public EventosIListener::IListenerStart {
      public:
        engine::Material* _material = nullptr;  // authored; outlives the entry
        std::string _nombreVariable;            // the property's name in the material
        float _valorFloat = 1;             // float target of the argument-less animation, and start value
        engine::Vec2 _valorVector2{1, 1};  // vector target of the argument-less animation
        bool _initializeZero = false;      // start the float at 0 instead of _valorFloat
        int _materialID = -1;              // resolved once from _nombreVariable by IStart
        engine::Ease _ease = engine::Ease::Linear;
        float _time = 1;  // duration of tweens given none

        // Resolves the property id and sets the start value.
        void IStart() override;
        void SetFloat(float value);
        void AnimateFloat() { AnimateFloat(_valorFloat, _time); }
        void AnimateFloat(float value) { AnimateFloat(value, _time); }
        // Tweens from the current value. A new animation of this entry replaces the one still running,
        // so a fade out started during a fade in does not fight it.
        void AnimateFloat(float value, float time);
        void SetVector2(engine::Vec2 value);
        void AnimateVector2() { AnimateVector2(_valorVector2, _time); }
        void AnimateVector2(engine::Vec2 value) { AnimateVector2(value, _time); }
        void AnimateVector2(engine::Vec2 value, float time);

        engine::Material* GetMaterial() const { return _material; }
        int GetMaterialID() const { return _materialID; }

      private:
        bool Listo() const { return _material && _materialID >= 0; }
        engine::Tween _tween;
    };

    std::vector<Shaders> _shaders;

    // Every entry, in order.
    void IStart() override;
    void SetFloat(float value);
    void AnimateFloat();
    void AnimateFloat(float value);
    void AnimateFloat(float value, float time);
    void SetVector2(engine::Vec2 value);
    void AnimateVector2();
    void AnimateVector2(engine::Vec2 value);
    void AnimateVector2(engine::Vec2 value, float time);

    // Entry `index` only; an index outside the set is ignored.
    void SetFloatIndex(int index, float value);
    void AnimateFloatIndex(int index);
    void AnimateFloatIndex(int index, float value);
    void AnimateFloatIndex(int index, float value, float time);
    void SetVector2Index(int index, engine::Vec2 value);
    void AnimateVector2Index(int index);
    void AnimateVector2Index(int index, engine::Vec2 value);
    void AnimateVector2Index(int index, engine::Vec2 value, float time);

  private:
    Shaders* Entrada(int index);
};

}  // namespace Juego1
