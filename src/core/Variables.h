#pragma once
// Array helpers used to merge stored arrays into freshly sized defaults: content may have grown or
// shrunk since a record was stored, so copies take the common prefix only.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Juego1 {

class Variables {
  public:
    Variables() = delete;

    // Sets every element of `array` to `defaultValue`; the size is unchanged.
    template <class T>
    static void Init(std::vector<T>& array, const T& defaultValue) {
        std::fill(array.begin(), array.end(), defaultValue);
    }

    // Copies the first min(size of array, size of array2) elements of array2 into array; the rest of
    // array keeps its values. Sizes never change.
    template <class T>
    static void AsignarArray(std::vector<T>& array, const std::vector<T>& array2) {
        const std::size_t n = std::min(array.size(), array2.size());
        std::copy_n(array2.begin(), n, array.begin());
    }

    // v divided by its length. A zero vector gives NaN components: callers pass non-zero vectors.
    static engine::Vec2 CustomNormalize(engine::Vec2 v) { return v / v.Length(); }
};

}  // namespace Juego1
