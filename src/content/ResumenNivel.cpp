#include "content/ResumenNivel.h"

#include <array>
#include <cstring>

namespace content {

namespace {

constexpr std::string_view kCampo = "posicionesObjectosExtras";

// A cursor over the text; every step returns false on what a JSON document cannot hold there.
class Escaner {
  public:
    explicit Escaner(std::string_view t) : _t(t) {}

    bool Fin() {
        Blancos();
        return _i == _t.size();
    }

    bool Es(char c) {
        Blancos();
        if (_i >= _t.size() || _t[_i] != c) return false;
        ++_i;
        return true;
    }

    // A key: its text without quotes; false on an escape (the key would need decoding to compare).
    bool Clave(std::string_view& clave) {
        if (!Es('"')) return false;
        const std::size_t inicio = _i;
        for (; _i < _t.size(); ++_i) {
            const char c = _t[_i];
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
            if (c == '"') {
                clave = _t.substr(inicio, _i - inicio);
                ++_i;
                return true;
            }
        }
        return false;
    }

    // Steps over one value. `elementos`, if given, gets the number of elements of an array value.
    bool Valor(int* elementos = nullptr) {
        Blancos();
        if (_i >= _t.size()) return false;
        const char c = _t[_i];
        if (c == '"') return Cadena();
        if (c == '[' || c == '{') return Anidado(elementos);
        if (elementos) return false;
        const std::size_t inicio = _i;
        while (_i < _t.size() && !Separa(_t[_i])) ++_i;
        return _i > inicio;
    }

  private:
    static bool Separa(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    void Blancos() {
        while (_i < _t.size() && (_t[_i] == ' ' || _t[_i] == '\t' || _t[_i] == '\n' || _t[_i] == '\r')) ++_i;
    }

    // Steps over a string: to the first quote after it not escaped by an odd run of backslashes. What
    // it holds is the full read's to check.
    bool Cadena() {
        const char* inicio = _t.data();
        const char* fin = inicio + _t.size();
        const char* p = inicio + _i + 1;
        while (p < fin) {
            const auto* q = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(fin - p)));
            if (!q) return false;
            const char* b = q;
            while (b > p && b[-1] == '\\') --b;
            p = q + 1;
            if ((q - b) % 2 == 0) {
                _i = static_cast<std::size_t>(p - inicio);
                return true;
            }
        }
        return false;
    }

    // An array or object with all it holds; brackets are matched by kind. Only quotes, brackets and
    // commas matter here, so the bytes between them are stepped over by a table.
    bool Anidado(int* elementos) {
        if (elementos) {
            if (_t[_i] != '[') return false;
            const std::size_t abre = _i++;
            if (Es(']')) {
                *elementos = 0;
                return true;
            }
            _i = abre;
        }
        static constexpr auto kMarca = [] {
            std::array<bool, 256> m{};
            for (unsigned char c : std::string_view("\"[]{},")) m[c] = true;
            return m;
        }();
        char pila[64];
        int profundidad = 0;
        int comas = 0;
        const char* datos = _t.data();
        const std::size_t n = _t.size();
        for (; _i < n; ++_i) {
            std::size_t i = _i;
            while (i < n && !kMarca[static_cast<unsigned char>(datos[i])]) ++i;
            _i = i;
            if (i == n) break;
            const char c = datos[i];
            if (c == '"') {
                if (!Cadena()) return false;
                --_i;
            } else if (c == ',') {
                comas += profundidad == 1;
            } else if (c == '[' || c == '{') {
                if (profundidad == static_cast<int>(sizeof pila)) return false;
                pila[profundidad++] = c == '[' ? ']' : '}';
            } else {
                if (profundidad == 0 || pila[--profundidad] != c) return false;
                if (profundidad == 0) {
                    ++_i;
                    if (elementos) *elementos = comas + 1;
                    return true;
                }
            }
        }
        return false;
    }

    std::string_view _t;
    std::size_t _i = 0;
};

}  // namespace

std::optional<int> ContarColeccionables(std::string_view texto) {
    Escaner e(texto);
    if (!e.Es('{')) return std::nullopt;
    std::optional<int> cuenta;
    if (!e.Es('}')) {
        do {
            std::string_view clave;
            if (!e.Clave(clave) || !e.Es(':')) return std::nullopt;
            if (clave != kCampo) {
                if (!e.Valor()) return std::nullopt;
                continue;
            }
            int n = 0;
            if (cuenta || !e.Valor(&n)) return std::nullopt;
            cuenta = n;
        } while (e.Es(','));
        if (!e.Es('}')) return std::nullopt;
    }
    if (!e.Fin()) return std::nullopt;
    return cuenta.value_or(0);
}

}  // namespace content
