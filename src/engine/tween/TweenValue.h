#pragma once
// What a generic tween animates: a value of type float, Vec2, Vec3 or Color, read and written through a
// getter and a setter the caller supplies. Values travel as up to four floats, interpolated per component.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

template <class T>
struct TweenValue;  // only the four types below can be tweened

template <>
struct TweenValue<float> {
    static constexpr int kComponents = 1;
    static void Pack(float v, float* out) { out[0] = v; }
    static float Unpack(const float* in) { return in[0]; }
};
template <>
struct TweenValue<Vec2> {
    static constexpr int kComponents = 2;
    static void Pack(Vec2 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vec2 Unpack(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValue<Vec3> {
    static constexpr int kComponents = 3;
    static void Pack(Vec3 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static Vec3 Unpack(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr int kComponents = 4;
    static void Pack(Color v, float* out) {
        out[0] = v.r;
        out[1] = v.g;
        out[2] = v.b;
        out[3] = v.a;
    }
    static Color Unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// The value type a getter returns.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<const Getter&>>;

// A getter/setter pair kept by value inside the tween (no allocation). Both must be trivially copyable
// and together fit in kCapacity bytes: lambdas capturing a pointer or two, or plain function pointers.
// Whatever they point at must outlive the tween, which is why tweens are bound to a target object.
class TweenAccessor {
  public:
    static constexpr std::size_t kCapacity = 32;

    template <class Getter, class Setter>
    static TweenAccessor Make(Getter getter, Setter setter) {
        using T = TweenValueOf<Getter>;
        static_assert(std::is_invocable_v<const Setter&, T>, "the setter must take the getter's value type");
        struct Pair {
            Getter get;
            Setter set;
        };
        static_assert(sizeof(Pair) <= kCapacity, "getter and setter captures too large: capture a pointer");
        static_assert(std::is_trivially_copyable_v<Pair> && std::is_trivially_destructible_v<Pair>,
                      "getter and setter must be trivially copyable (capture pointers, not objects)");
        static_assert(alignof(Pair) <= alignof(std::max_align_t));
        TweenAccessor a;
        ::new (static_cast<void*>(a.storage_)) Pair{std::move(getter), std::move(setter)};
        a.components_ = TweenValue<T>::kComponents;
        a.get_ = [](const void* p, float* out) {
            TweenValue<T>::Pack(std::launder(static_cast<const Pair*>(p))->get(), out);
        };
        a.set_ = [](const void* p, const float* in) {
            std::launder(static_cast<const Pair*>(p))->set(TweenValue<T>::Unpack(in));
        };
        return a;
    }

    int Components() const { return components_; }
    void Get(float* out) const { get_(storage_, out); }
    void Set(const float* in) const { set_(storage_, in); }

  private:
    using GetFn = void (*)(const void*, float*);
    using SetFn = void (*)(const void*, const float*);
    alignas(std::max_align_t) unsigned char storage_[kCapacity]{};
    GetFn get_ = nullptr;
    SetFn set_ = nullptr;
    int components_ = 0;
};

}  // namespace engine
