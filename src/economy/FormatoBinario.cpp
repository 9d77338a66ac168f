/*
 * Turns records into bytes and back. Escritor starts with an eight-byte header of magic, version
 * and record kind, then appends the fields; Lector checks that header and takes the fields in
 * turn. Nothing in the bytes names a field, so a write function and its read function must go
 * through the same fields in the same order. After a fault Lector hands out only zeros and empty
 * values, which lets the read functions run straight through and ask Fin() once before they return
 * a record.
 */
#include "economy/FormatoBinario.h"

#include <cstdint>
#include <vector>

namespace Juego1 {

namespace {

constexpr char kMagic[4] = {'R', 'S', 'A', 'V'};
constexpr std::uint16_t kVersion = 1;
// The numbers are stored in the header of existing files, so they must keep their values.
enum class Clase : std::uint16_t { Data1 = 1, Data2 = 2, DatosManager = 3 };
constexpr std::int32_t kNulo = -1;  // the count of an array that was stored as absent

// Integers take four bytes, lowest first, flags take one byte, and an array is its count followed
// by its elements.
class Escritor {
  public:
    explicit Escritor(Clase clase) {
        _bytes.append(kMagic, sizeof kMagic);
        U16(kVersion);
        U16(static_cast<std::uint16_t>(clase));
    }

    void Int(std::int32_t v) {
        // Shifting the unsigned value keeps negatives well defined: -1 is stored as FF FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<char>((u >> shift) & 0xFF));
    }
    void Bool(bool v) { _bytes.push_back(v ? 1 : 0); }
    void Presente(bool v) { Bool(v); }

    void Ints(const std::vector<int>& v) {
        Int(static_cast<std::int32_t>(v.size()));
        for (int x : v) Int(x);
    }
    // Keeps an absent list apart from an empty one: the first is stored as count -1, the second as
    // count 0.
    void Ints(const std::optional<std::vector<int>>& v) {
        if (v)
            Ints(*v);
        else
            Int(kNulo);
    }
    void Bools(const std::vector<bool>& v) {
        Int(static_cast<std::int32_t>(v.size()));
        for (bool x : v) Bool(x);
    }

    // Moves the buffer out, so this has to be the last call on the writer.
    std::string Fin() { return std::move(_bytes); }

  private:
    void U16(std::uint16_t v) {
        _bytes.push_back(static_cast<char>(v & 0xFF));
        _bytes.push_back(static_cast<char>(v >> 8));
    }

    std::string _bytes;
};

// Reads until the first fault, then only returns zeros; Fin() tells whether the whole input was one
// well-formed record.
class Lector {
  public:
    Lector(std::string_view bytes, Clase clase) : _resto(bytes) {
        // The header is 4 + 2 + 2 = 8 bytes. Checking the kind as well keeps a wallet file from
        // being read as a progress record.
        if (_resto.size() < 8 || _resto.substr(0, 4) != std::string_view(kMagic, 4)) {
            Falla();
            return;
        }
        _resto.remove_prefix(4);
        if (U16() != kVersion || U16() != static_cast<std::uint16_t>(clase)) Falla();
    }

    std::int32_t Int() {
        // The 0 returned here looks like a stored 0; only Ok() or Fin() tells them apart.
        if (!Toma(4)) return 0;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(_resto[i])) << (8 * i);
        _resto.remove_prefix(4);
        return static_cast<std::int32_t>(u);
    }

    bool Bool() {
        if (!Toma(1)) return false;
        const auto b = static_cast<unsigned char>(_resto[0]);
        _resto.remove_prefix(1);
        // The byte is removed first because Falla empties _resto, and nothing may be removed from
        // an empty view.
        if (b > 1) Falla();
        return b == 1;
    }

    // An object reference: true when the object follows.
    bool Presente() { return Bool(); }

    // An array count: nullopt for an absent array. Each element takes at least `minBytes` bytes, so a
    // count the remaining input cannot hold is a fault, caught before any allocation.
    std::optional<std::size_t> Cuenta(std::size_t minBytes) {
        const std::int32_t n = Int();
        // A failed Int returns 0, which would pass for an empty array, so _ok is tested first.
        // Callers get nullopt for a fault and for an absent array alike.
        if (!_ok || n == kNulo) return std::nullopt;
        // Dividing avoids the overflow that multiplying the count could cause. With 10 bytes left
        // and minBytes 4, a count of 2 passes and 3 is a fault.
        if (n < 0 || static_cast<std::size_t>(n) > _resto.size() / minBytes) {
            Falla();
            return std::nullopt;
        }
        return static_cast<std::size_t>(n);
    }

    std::optional<std::vector<int>> IntsOpcional() {
        const auto n = Cuenta(4);
        if (!n) return std::nullopt;
        std::vector<int> v(*n);
        for (int& x : v) x = Int();
        return v;
    }
    // Here an absent array becomes an empty one; use IntsOpcional where the difference matters.
    std::vector<int> Ints() { return IntsOpcional().value_or(std::vector<int>{}); }

    std::vector<bool> Bools() {
        const auto n = Cuenta(1);
        std::vector<bool> v(n.value_or(0));
        // vector<bool> hands out proxy objects, not bool references, hence auto&&.
        for (auto&& b : v) b = Bool();
        return v;
    }

    // An array of object references; null elements read as default objects.
    template <class T, class LeerUno>
    std::vector<T> Objetos(LeerUno leerUno) {
        // The minimum is 1 because a null element consists of its flag byte alone.
        const auto n = Cuenta(1);
        std::vector<T> v;
        // Testing _ok ends the loop at the first fault; otherwise it would go on appending default
        // objects up to the stored count.
        for (std::size_t i = 0; _ok && i < n.value_or(0); ++i) {
            // Added before the flag is read, so a null element keeps its place and later ones keep
            // their index.
            T& t = v.emplace_back();
            if (Presente()) leerUno(*this, t);
        }
        return v;
    }

    // Bytes left after the last field count as a fault too.
    bool Fin() const { return _ok && _resto.empty(); }
    bool Ok() const { return _ok; }

  private:
    std::uint16_t U16() {
        if (!Toma(2)) return 0;
        const auto lo = static_cast<unsigned char>(_resto[0]);
        const auto hi = static_cast<unsigned char>(_resto[1]);
        _resto.remove_prefix(2);
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }

    // Only checks that n bytes are there; the caller removes them after use. Every read passes
    // through here, so none goes beyond the end.
    bool Toma(std::size_t n) {
        if (_ok && _resto.size() >= n) return true;
        Falla();
        return false;
    }

    // _ok never becomes true again, so one fault decides the whole record.
    void Falla() {
        _ok = false;
        _resto = {};
    }

    std::string_view _resto;
    bool _ok = true;
};

void EscribirProductos(Escritor& e, const ProductosReclamados& p) {
    e.Bools(p.productosReclamadosGratis);
    e.Bools(p.productosReclamadosPago);
}

void EscribirQuest(Escritor& e, const Quest& q) {
    e.Bools(q.misionesReclamadas);
    e.Ints(q.progresoQuest);
}

// Both lists are stored alike, so swapping these two lines would go unnoticed by Fin() and
// exchange the lists.
void LeerProductos(Lector& l, ProductosReclamados& p) {
    p.productosReclamadosGratis = l.Bools();
    p.productosReclamadosPago = l.Bools();
}

void LeerQuest(Lector& l, Quest& q) {
    q.misionesReclamadas = l.Bools();
    q.progresoQuest = l.Ints();
}

}  // namespace

// Always 16 bytes: the header and two integers.
std::string FormatoBinario::EscribirData1(const Data1& data) {
    Escritor e(Clase::Data1);
    e.Int(data.Coins());
    e.Int(data.Diamantes());
    return e.Fin();
}

std::string FormatoBinario::EscribirData2(const Data2& data) {
    Escritor e(Clase::Data2);
    e.Ints(data.CantidadPoderes());
    e.Ints(data.NivelesPersonajes());
    e.Int(data.NivelHonda());
    e.Int(data.Nivel());
    e.Int(data.ExpActual());
    // The flag tells the reader whether the object follows. An absent object takes this one byte
    // only.
    e.Presente(data.ProductosReclamados().has_value());
    if (data.ProductosReclamados()) EscribirProductos(e, *data.ProductosReclamados());
    e.Presente(data.Misiones().has_value());
    if (data.Misiones()) EscribirQuest(e, *data.Misiones());
    return e.Fin();
}

std::optional<Data1> FormatoBinario::LeerData1(std::string_view bytes) {
    Lector l(bytes, Clase::Data1);
    Data1 data;
    data.Coins() = l.Int();
    data.Diamantes() = l.Int();
    // On truncated input the fields hold zeros by now; without this test they would pass for a
    // genuinely empty wallet.
    if (!l.Fin()) return std::nullopt;
    return data;
}

std::optional<Data2> FormatoBinario::LeerData2(std::string_view bytes) {
    Lector l(bytes, Clase::Data2);
    Data2 data;
    data.CantidadPoderes() = l.Ints();
    // Ints() here would turn an absent list into an empty one, and the next save would store that.
    data.NivelesPersonajes() = l.IntsOpcional();
    data.NivelHonda() = l.Int();
    data.Nivel() = l.Int();
    data.ExpActual() = l.Int();
    // The object exists before its fields are read. If they fault, it stays partly filled, and the
    // Fin() test below discards it with the rest.
    if (l.Presente()) LeerProductos(l, data.ProductosReclamados().emplace());
    if (l.Presente()) LeerQuest(l, data.Misiones().emplace());
    if (!l.Fin()) return std::nullopt;
    return data;
}

std::optional<DatosManager> FormatoBinario::LeerDatosManager(std::string_view bytes) {
    Lector l(bytes, Clase::DatosManager);
    DatosManager d;
    d.coins = l.Int();
    d.diamantes = l.Int();
    d.cantidadPoderes = l.Ints();
    // Each element is an object holding a single list, so the lambda reads just that list into it.
    d.nivelesPersonajes =
        l.Objetos<NivelesPersonajes>([](Lector& r, NivelesPersonajes& n) { n.nivelesPersonajes = r.Ints(); });
    d.nivelesHondas = l.Ints();
    d.cantidadCartas = l.Ints();
    d.nivel = l.Ints();
    d.expActual = l.Ints();
    d.articulosReclamados = l.Objetos<ProductosReclamados>(LeerProductos);
    d.misionesReclamadas = l.Objetos<Quest>(LeerQuest);
    if (!l.Fin()) return std::nullopt;
    return d;
}

}  // namespace Juego1
