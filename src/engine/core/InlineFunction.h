#pragma once
// A move-only callable with its capture stored inline: it never allocates. A capture that does not fit
// (more than `Capacity` bytes: a pointer or four) is a compile error, so a frame-time callback can never
// hide a heap allocation. Used for tween callbacks.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 32>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT: "no callback"

    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>)
        InlineFunction(F&& f) {  // NOLINT: implicit, so lambdas pass straight in
        static_assert(sizeof(D) <= Capacity, "capture too large for an inline callback: capture a pointer");
        static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned capture");
        static_assert(std::is_nothrow_move_constructible_v<D>, "the capture must move without throwing");
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        ops_ = &kOps<D>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    explicit operator bool() const { return ops_ != nullptr; }
    // Calling an empty function is a programming error (checked by the callers, never here).
    R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

  private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from);  // move-constructs into `to`, destroys `from`
        void (*destroy)(void*);
    };
    template <class D>
    static constexpr Ops kOps = {
        [](void* p, Args&&... args) -> R {
            return (*std::launder(static_cast<D*>(p)))(std::forward<Args>(args)...);
        },
        [](void* to, void* from) {
            D* source = std::launder(static_cast<D*>(from));
            ::new (to) D(std::move(*source));
            source->~D();
        },
        [](void* p) { std::launder(static_cast<D*>(p))->~D(); },
    };

    void TakeFrom(InlineFunction& other) {
        if (!other.ops_) return;
        other.ops_->move(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
