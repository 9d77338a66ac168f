#pragma once
// Reward and goal amounts: each value is the amount itself. Declaration order matters: text tables
// (ContenedorDatos::_textoCantidad) are indexed by position, not by value.

#include <array>
#include <optional>
#include <string_view>

namespace Juego1 {

enum class Cantidades {
    x1 = 1,
    x2 = 2,
    x3 = 3,
    x5 = 5,
    x10 = 10,
    x15 = 15,
    x20 = 20,
    x25 = 25,
    x30 = 30,
    x50 = 50,
    x70 = 70,
    x75 = 75,
    x100 = 100,
    x125 = 125,
    x150 = 150,
    x200 = 200,
    x250 = 250,
};

// Every value in declaration order, with its name.
inline constexpr std::array<std::pair<Cantidades, std::string_view>, 17> kCantidades{{
    {Cantidades::x1, "x1"},
    {Cantidades::x2, "x2"},
    {Cantidades::x3, "x3"},
    {Cantidades::x5, "x5"},
    {Cantidades::x10, "x10"},
    {Cantidades::x15, "x15"},
    {Cantidades::x20, "x20"},
    {Cantidades::x25, "x25"},
    {Cantidades::x30, "x30"},
    {Cantidades::x50, "x50"},
    {Cantidades::x70, "x70"},
    {Cantidades::x75, "x75"},
    {Cantidades::x100, "x100"},
    {Cantidades::x125, "x125"},
    {Cantidades::x150, "x150"},
    {Cantidades::x200, "x200"},
    {Cantidades::x250, "x250"},
}};

// Position of a value in declaration order (the index of its label).
constexpr int PosicionCantidad(Cantidades c) {
    for (std::size_t i = 0; i < kCantidades.size(); ++i)
        if (kCantidades[i].first == c) return static_cast<int>(i);
    return 0;
}

inline std::optional<Cantidades> CantidadPorNombre(std::string_view nombre) {
    for (const auto& [valor, n] : kCantidades)
        if (n == nombre) return valor;
    return std::nullopt;
}

}  // namespace Juego1
