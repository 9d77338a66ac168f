/*
 * Turns JSON values into plain C++ values, refusing a wrong type, range or size. A field reader
 * hands its key to Campo, which settles absence and passes the value found, with its extended JSON
 * pointer, to the matching Leer reader; that one checks and writes the output. Failures all go
 * through Falla into a single error slot, so a caller must stop at the first false or a later
 * fault replaces the earlier one. Sprite paths that pass are also appended to the caller's list.
 */
#include "content/LectorJson.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "content/JsonDocumento.h"

namespace content {

namespace {

// Counted in bytes. LeerSprite gives this limit to LeerTexto first, so an overlong path is
// reported as too long, not as malformed.
constexpr std::size_t kMaxBytesRutaSprite = 128;

std::string Entradas(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

// The size test has to come first: for a text shorter than `fin` the subtraction would wrap around
// and substr would throw.
bool TerminaEn(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// Paths stay inside assets/sprites: relative, plain characters, no empty, "." or ".." segments.
bool RutaSpriteValida(std::string_view s) {
    // substr clamps at the end of the text, so a path under 8 bytes simply compares unequal.
    if (s.size() > kMaxBytesRutaSprite || s.substr(0, 8) != "sprites/") return false;
    // The match is case-sensitive: "sprites/a.PNG" is refused.
    if (!TerminaEn(s, ".svg") && !TerminaEn(s, ".png")) return false;
    std::size_t inicio = 0;
    // For "sprites/a.svg" (13 bytes) the segments are bytes 0 to 6 and 8 to 12; `inicio` then
    // becomes 14 and the loop ends.
    while (inicio <= s.size()) {
        // After the last slash find returns npos, the largest size_t, so min picks the end of the
        // text.
        const std::size_t fin = std::min(s.find('/', inicio), s.size());
        const std::string_view segmento = s.substr(inicio, fin - inicio);
        // Whole segments are compared, so "a..b.png" passes while a ".." segment does not.
        if (segmento.empty() || segmento == "." || segmento == "..") return false;
        for (char c : segmento) {
            // Backslashes, colons, spaces and non-ASCII bytes fall outside this list and are
            // refused.
            const bool valido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '_' || c == '-' || c == '.';
            if (!valido) return false;
        }
        inicio = fin + 1;
    }
    return true;
}

}  // namespace

// The sprite list is borrowed, not owned; with null, paths are still checked but not collected.
LectorJson::LectorJson(std::string archivo, std::vector<ReferenciaSprite>* sprites)
    : _archivo(std::move(archivo)), _sprites(sprites) {}

// Overwrites any fault already held. The false result lets a reader fail with a single `return
// Falla(...)`.
bool LectorJson::Falla(std::string ruta, std::string mensaje) {
    _error = LoadError{_archivo, std::move(ruta), std::move(mensaje)};
    return false;
}

// The key is escaped so that a slash inside it doesn't read as another level: base "/x" and key
// "a/b" give "/x/a~1b".
std::string LectorJson::Ruta(const std::string& base, std::string_view clave) {
    return base + "/" + SegmentoRuta(clave);
}

std::string LectorJson::Ruta(const std::string& base, std::size_t indice) {
    return base + "/" + std::to_string(indice);
}

// The three number kinds share one wording, because the difference is the library's storage and
// not something the content's writer chose.
std::string LectorJson::Tipo(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        default:
            return "an unexpected value";
    }
}

// Meant for a count already known to lie outside min..max: the last line takes n > max for
// granted. One entry where exactly 3 are needed gives "has 1 entry, 3 required".
std::string LectorJson::Cuenta(std::size_t n, std::size_t min, std::size_t max) {
    if (min == max) return "has " + Entradas(n) + ", " + std::to_string(min) + " required";
    if (n < min) return "has " + Entradas(n) + ", at least " + std::to_string(min) + " required";
    return "has " + Entradas(n) + ", at most " + std::to_string(max) + " allowed";
}

// %g keeps six significant digits, so 1234567 prints as 1.23457e+06; even the longest double fits
// the buffer in this form.
std::string LectorJson::Numero(double d) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", d);
    return texto;
}

// Only rejects unknown keys. A listed key that is absent goes unnoticed here and is caught by
// Campo when the field is required.
bool LectorJson::Objeto(const json& v, const std::string& ruta,
                        std::initializer_list<std::string_view> claves) {
    if (!v.is_object()) return Falla(ruta, "expected an object, got " + Tipo(v));
    for (const auto& [clave, valor] : v.items()) {
        bool conocida = false;
        for (std::string_view c : claves) conocida = conocida || c == clave;
        if (!conocida) return Falla(Ruta(ruta, clave), "unknown field");
    }
    return true;
}

bool LectorJson::ObjetoAbierto(const json& v, const std::string& ruta) {
    return v.is_object() || Falla(ruta, "expected an object, got " + Tipo(v));
}

bool LectorJson::LeerFloat(const json& v, const std::string& ruta, float min, float max, float& out) {
    if (!v.is_number()) return Falla(ruta, "expected a number, got " + Tipo(v));
    const double d = v.get<double>();
    // NaN compares false with both bounds and would slip through the range check below.
    if (!std::isfinite(d)) return Falla(ruta, "is not a finite number");
    // Both bounds are inclusive. Checking in double before narrowing keeps a value too large for
    // float from reaching the cast when the bounds are finite.
    if (d < min || d > max)
        return Falla(ruta, Numero(d) + " is out of range (" + Numero(min) + ".." + Numero(max) + ")");
    out = static_cast<float>(d);
    return true;
}

namespace {

// The integer value of v, or false if it has none (a fraction) or lies beyond long long.
bool ValorEntero(const nlohmann::json& v, long long& out) {
    // The parser stores non-negative integers as unsigned, so 5 takes this branch and -5 the
    // signed one. It must come first, since is_number_integer is true for both kinds.
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        // 9223372036854775808 is the first value refused here; the cast below would not preserve
        // it.
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return true;
}

// A number is shown by value ("got 2.5"), anything else by its type ("got a string").
std::string NoEntero(const nlohmann::json& v) {
    return "expected an integer, got " +
           (v.is_number() ? LectorJson::Numero(v.get<double>()) : LectorJson::Tipo(v));
}

}  // namespace

bool LectorJson::LeerEntero(const json& v, const std::string& ruta, long long min, long long max, int& out) {
    long long n = 0;
    if (!v.is_number_integer()) return Falla(ruta, NoEntero(v));
    // When ValorEntero fails, n holds no usable number, so the message says "the value" instead.
    if (!ValorEntero(v, n) || n < min || n > max)
        return Falla(ruta, (ValorEntero(v, n) ? std::to_string(n) : "the value") + " is out of range (" +
                               std::to_string(min) + ".." + std::to_string(max) + ")");
    out = static_cast<int>(n);
    return true;
}

// `cantidad` is exclusive: with 5 block types, 4 is accepted and 5 gives "5 is not a block type
// (0..4)". A count of 0 refuses every number.
bool LectorJson::LeerIndice(const json& v, const std::string& ruta, int cantidad, std::string_view que,
                            int& out) {
    long long n = 0;
    if (!v.is_number_integer()) return Falla(ruta, NoEntero(v));
    if (!ValorEntero(v, n) || n < 0 || n >= cantidad)
        return Falla(ruta, (ValorEntero(v, n) ? std::to_string(n) : "the value") + " is not " +
                               std::string(que) + " (0.." + std::to_string(cantidad - 1) + ")");
    out = static_cast<int>(n);
    return true;
}

// Nothing is converted: 0, 1 and "true" are all faults.
bool LectorJson::LeerBool(const json& v, const std::string& ruta, bool& out) {
    if (!v.is_boolean()) return Falla(ruta, "expected true or false, got " + Tipo(v));
    out = v.get<bool>();
    return true;
}

bool LectorJson::LeerTexto(const json& v, const std::string& ruta, std::size_t maxBytes, bool permitirVacio,
                           std::string& out) {
    if (!v.is_string()) return Falla(ruta, "expected a string, got " + Tipo(v));
    // Taken by reference, so the text is copied only once it has passed both length checks.
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() && !permitirVacio) return Falla(ruta, "must not be empty");
    if (s.size() > maxBytes) return Falla(ruta, "is longer than " + std::to_string(maxBytes) + " bytes");
    out = s;
    return true;
}

// `out` is filled before the path is checked, so after a failure it may hold the refused path.
bool LectorJson::LeerSprite(const json& v, const std::string& ruta, bool permitirVacio, std::string& out) {
    if (!LeerTexto(v, ruta, kMaxBytesRutaSprite, permitirVacio, out)) return false;
    // Empty text gets this far only when allowed; it means no sprite and must not enter the list
    // of files to look for.
    if (out.empty()) return true;
    if (!RutaSpriteValida(out))
        return Falla(ruta, "\"" + TextoSeguro(out) + "\" is not a sprite path (sprites/....svg or .png)");
    // Recorded after validation, with file and pointer, so a later check of the path can name the
    // field it came from.
    if (_sprites) _sprites->push_back({_archivo, ruta, out});
    return true;
}

// `out` must have room for n floats. A bad element leaves the earlier ones already written, which
// is why the callers read into a local array first.
bool LectorJson::LeerNumeros(const json& v, const std::string& ruta, float min, float max, float* out,
                             std::size_t n) {
    if (!v.is_array() || v.size() != n)
        return Falla(ruta, "expected an array of " + std::to_string(n) + " numbers, got " +
                               (v.is_array() ? Entradas(v.size()) : Tipo(v)));
    for (std::size_t i = 0; i < n; ++i)
        if (!LeerFloat(v[i], Ruta(ruta, i), min, max, out[i])) return false;
    return true;
}

// `limite` is the largest magnitude allowed on each axis, so it must not be negative. `out`
// changes only when both numbers pass.
bool LectorJson::LeerVec2(const json& v, const std::string& ruta, float limite, engine::Vec2& out) {
    float c[2];
    if (!LeerNumeros(v, ruta, -limite, limite, c, 2)) return false;
    out = {c[0], c[1]};
    return true;
}

bool LectorJson::LeerVec3(const json& v, const std::string& ruta, float limite, engine::Vec3& out) {
    float c[3];
    if (!LeerNumeros(v, ruta, -limite, limite, c, 3)) return false;
    out = {c[0], c[1], c[2]};
    return true;
}

// All four components are required, each within 0..1; three numbers give "expected an array of 4
// numbers, got 3 entries".
bool LectorJson::LeerColor(const json& v, const std::string& ruta, engine::Color& out) {
    float c[4];
    if (!LeerNumeros(v, ruta, 0, 1, c, 4)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The lambda captures by reference, which holds because Campo calls it before returning. `ruta` is
// the object's pointer and `r` the field's own.
bool LectorJson::Float(const json& obj, const std::string& ruta, std::string_view clave, float min, float max,
                       float& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerFloat(v, r, min, max, out); });
}

bool LectorJson::Entero(const json& obj, const std::string& ruta, std::string_view clave, long long min,
                        long long max, int& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerEntero(v, r, min, max, out); });
}

bool LectorJson::Indice(const json& obj, const std::string& ruta, std::string_view clave, int cantidad,
                        std::string_view que, int& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerIndice(v, r, cantidad, que, out); });
}

bool LectorJson::Bool(const json& obj, const std::string& ruta, std::string_view clave, bool& out,
                      Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerBool(v, r, out); });
}

bool LectorJson::Texto(const json& obj, const std::string& ruta, std::string_view clave, std::size_t maxBytes,
                       bool permitirVacio, std::string& out, Presencia p) {
    return Campo(obj, ruta, clave, p, [&](const json& v, const std::string& r) {
        return LeerTexto(v, r, maxBytes, permitirVacio, out);
    });
}

// An absent optional sprite leaves `out` alone and adds nothing to the sprite list.
bool LectorJson::Sprite(const json& obj, const std::string& ruta, std::string_view clave, bool permitirVacio,
                        std::string& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerSprite(v, r, permitirVacio, out); });
}

bool LectorJson::Vec2(const json& obj, const std::string& ruta, std::string_view clave, float limite,
                      engine::Vec2& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerVec2(v, r, limite, out); });
}

bool LectorJson::Vec3(const json& obj, const std::string& ruta, std::string_view clave, float limite,
                      engine::Vec3& out, Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerVec3(v, r, limite, out); });
}

bool LectorJson::Color(const json& obj, const std::string& ruta, std::string_view clave, engine::Color& out,
                       Presencia p) {
    return Campo(obj, ruta, clave, p,
                 [&](const json& v, const std::string& r) { return LeerColor(v, r, out); });
}

bool LectorJson::Textos(const json& obj, const std::string& ruta, std::string_view clave, std::size_t min,
                        std::size_t max, std::size_t maxBytes, std::vector<std::string>& out) {
    // Cleared even if the field then proves missing, so old entries never mix with new ones.
    out.clear();
    return Array(obj, ruta, clave, min, max, Presencia::Requerido, [&](const json& v, const std::string& r) {
        // Each string is read straight into a new slot; a fault therefore leaves the entries read
        // so far plus the failed one's empty slot.
        return LeerTexto(v, r, maxBytes, false, out.emplace_back());
    });
}

}  // namespace content
