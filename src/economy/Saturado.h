#pragma once
// The one way a balance or a count changes (coins, diamonds, owned powers, mission progress, experience,
// score): a sum beyond the int range stops at its end instead of wrapping round to the other sign
// (signed overflow is undefined behaviour besides).

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Juego1 {

inline int Saturar(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// valor += cantidad (a negative cantidad charges), saturating.
inline void Sumar(int& valor, std::int64_t cantidad) {
    valor = Saturar(std::int64_t{valor} + cantidad);
}

}  // namespace Juego1
