/*
 * Turns level records into JSON text and back with the nlohmann json library. Both readers pass
 * their text through Analizar, then fill a fresh record part by part with the Leer helpers. A
 * helper reports a bad value by returning false and may leave its output half filled, so the
 * readers drop the whole record at the first failure. Writing runs through Data3AJson, whose
 * ordered object keeps the keys in the order they are set.
 */
#include "economy/FormatoJson.h"

#include <cstdint>
#include <limits>

namespace Juego1 {

namespace {

using Json = nlohmann::json;

// Deepest nesting of any record here is 6 (old record: object, array, object, array, object, array).
constexpr int kMaxProfundidad = 16;

// The parser builds the whole tree, so deep nesting is refused before parsing rather than trusted.
bool ProfundidadAceptable(std::string_view texto) {
    int profundidad = 0;
    // Brackets inside a string are text, not nesting: {"a":"[["} reaches depth 1. The escape flag
    // skips the character after a backslash, so \" does not end the string.
    bool enCadena = false;
    bool escapado = false;
    for (const char c : texto) {
        if (enCadena) {
            if (escapado)
                escapado = false;
            else if (c == '\\')
                escapado = true;
            else if (c == '"')
                enCadena = false;
        } else if (c == '"') {
            enCadena = true;
        } else if (c == '[' || c == '{') {
            // Sixteen open brackets pass and the seventeenth is refused. Stray closers can take
            // the count below zero, but the parser rejects such text at the first of them.
            if (++profundidad > kMaxProfundidad) return false;
        } else if (c == ']' || c == '}') {
            --profundidad;
        }
    }
    return true;
}

std::optional<Json> Analizar(std::string_view texto) {
    if (!ProfundidadAceptable(texto)) return std::nullopt;
    Json raiz = Json::parse(texto.begin(), texto.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad syntax or empty text gives a discarded value, which is not an
    // object, so this one check covers syntax errors as well as a top-level array or number.
    if (!raiz.is_object()) return std::nullopt;
    return raiz;
}

// The value under `clave`, or nullptr when the key is missing or null.
const Json* Campo(const Json& objeto, const char* clave) {
    const auto it = objeto.find(clave);
    if (it == objeto.end() || it->is_null()) return nullptr;
    // Points into `objeto`, so it is valid only while that tree lives.
    return &*it;
}

bool LeerBools(const Json& j, std::vector<bool>& out) {
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const Json& e : j) {
        // Strict on type: 0 and 1 are not taken as booleans.
        if (!e.is_boolean()) return false;
        out.push_back(e.get<bool>());
    }
    return true;
}

bool LeerInts(const Json& j, std::vector<int>& out) {
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const Json& e : j) {
        // Unsigned must be tested first, because is_number_integer is also true for unsigned
        // values and the largest of them do not fit int64. 3000000000 arrives here and is refused
        // as above 2147483647; -5 takes the signed branch; 1.0 is a float and fails.
        if (e.is_number_unsigned()) {
            const auto u = e.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out.push_back(static_cast<int>(u));
        } else if (e.is_number_integer()) {
            const auto s = e.get<std::int64_t>();
            if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) return false;
            out.push_back(static_cast<int>(s));
        } else {
            return false;
        }
    }
    return true;
}

// Optional parts: a missing or null key leaves `out` as it is; a present one must have the right type.
bool LeerBoolsOpcional(const Json& objeto, const char* clave, std::vector<bool>& out) {
    const Json* j = Campo(objeto, clave);
    return j == nullptr || LeerBools(*j, out);
}

bool LeerIntsOpcional(const Json& objeto, const char* clave, std::vector<int>& out) {
    const Json* j = Campo(objeto, clave);
    return j == nullptr || LeerInts(*j, out);
}

// An array of objects under `clave`; null elements read as default objects.
template <class T, class LeerUno>
bool LeerObjetos(const Json& objeto, const char* clave, std::vector<T>& out, LeerUno leerUno) {
    const Json* j = Campo(objeto, clave);
    if (j == nullptr) return true;
    if (!j->is_array()) return false;
    out.clear();
    out.reserve(j->size());
    for (const Json& e : *j) {
        // The element is added before it is read, so a null still takes its place and later
        // entries keep their index: [null, {...}] gives two entries, the first a default one.
        T& t = out.emplace_back();
        if (e.is_null()) continue;
        if (!e.is_object() || !leerUno(e, t)) return false;
    }
    return true;
}

bool LeerColeccionables(const Json& j, Coleccionables& c) {
    return LeerBoolsOpcional(j, "coleccionables", c.coleccionables);
}

}  // namespace

nlohmann::ordered_json FormatoJson::Data3AJson(const Data3& data) {
    nlohmann::ordered_json j;
    j["nivelesDesbloqueado"] = data.nivelesDesbloqueado;
    // An unset score is written as null and an empty one as [], so the two stay distinct when read
    // back.
    j["score"] = data.score ? nlohmann::ordered_json(*data.score) : nlohmann::ordered_json();
    if (data.listaColeccionables) {
        // Made before the loop so that an empty list is written as []; otherwise the key would be
        // left out and the list would read back as absent.
        j["listaColeccionables"] = nlohmann::ordered_json::array();
        for (const Coleccionables& c : *data.listaColeccionables) {
            // The outer braces make this an object with one key; a single pair of braces would
            // append a two-element array instead.
            j["listaColeccionables"].push_back({{"coleccionables", c.coleccionables}});
        }
    } else {
        j["listaColeccionables"] = nullptr;
    }
    return j;
}

std::string FormatoJson::EscribirData3(const Data3& data) {
    return Data3AJson(data).dump() + "\n";
}

std::optional<Data3> FormatoJson::LeerData3(std::string_view texto) {
    const std::optional<Json> raiz = Analizar(texto);
    if (!raiz) return std::nullopt;
    Data3 data;
    if (!LeerBoolsOpcional(*raiz, "nivelesDesbloqueado", data.nivelesDesbloqueado)) return std::nullopt;
    // emplace() runs only when the key holds a value, so an absent score stays unset instead of
    // becoming an empty list.
    if (const Json* score = Campo(*raiz, "score");
        score != nullptr && !LeerInts(*score, data.score.emplace())) {
        return std::nullopt;
    }
    // LeerObjetos makes the same test, but by then emplace() in its arguments would already have
    // turned an absent list into an empty one.
    if (Campo(*raiz, "listaColeccionables") != nullptr &&
        !LeerObjetos(*raiz, "listaColeccionables", data.listaColeccionables.emplace(), LeerColeccionables)) {
        return std::nullopt;
    }
    return data;
}

std::optional<Niveles> FormatoJson::LeerNiveles(std::string_view texto) {
    const std::optional<Json> raiz = Analizar(texto);
    if (!raiz) return std::nullopt;
    Niveles data;
    // The && chain stops at the first bad part. The second call nests LeerObjetos, since each
    // outer element holds a list of objects of its own.
    const bool ok =
        LeerObjetos(*raiz, "nivelesJuegos", data.nivelesJuegos,
                    [](const Json& j, NivelesJuegos& n) {
                        return LeerBoolsOpcional(j, "nivelesDesbloqueado", n.nivelesDesbloqueado) &&
                               LeerIntsOpcional(j, "score", n.score);
                    }) &&
        LeerObjetos(*raiz, "coleccionables", data.coleccionables, [](const Json& j, ArrayColeccionables& a) {
            return LeerObjetos(j, "listaColeccionables", a.listaColeccionables, LeerColeccionables);
        });
    if (!ok) return std::nullopt;
    return data;
}

}  // namespace Juego1
