#pragma once
// The outcome of an engine operation that can fail: a value, or one human-readable line saying why
// not. Every function returning one must have its result looked at ([[nodiscard]] on the type): the
// caller handles it or passes it on.
//
//   Result<PcmAudio> r = DecodeWav(bytes);
//   if (!r) return Failure{path + ": " + r.error};
//   Use(*r);
//
// Result<> carries only the outcome. `error` is empty exactly when the operation succeeded.

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a failing function returns; converts to a Result of any type.
struct Failure {
    std::string message;
};

template <class T = void>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}      // NOLINT: a value is a success
    Result(Failure f) : error(std::move(f.message)) {  // NOLINT: so is a failure, of any type
        if (error.empty()) error = "failed";
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    std::string error;  // why it failed; empty on success

  private:
    std::optional<T> value_;
};

// Plain data, so `return {}` is success and `return {"why"}` a failure.
template <>
struct [[nodiscard]] Result<void> {
    std::string error;  // why it failed; empty on success

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

}  // namespace engine
