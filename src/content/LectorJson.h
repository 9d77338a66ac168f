#pragma once
// Reads fields of a parsed JSON document into plain records, checking type, range and presence, and
// keeps the first fault with its JSON pointer. Every reader returns false once a fault is recorded, so a
// parse is a chain of && that stops at the first problem.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LoadError.h"
#include "content/ReferenciaSprite.h"
#include "engine/core/Math.h"

namespace content {

enum class Presencia { Requerido, Opcional };  // an absent optional field keeps the record's default

class LectorJson {
  public:
    using json = nlohmann::json;

    // `sprites`, if given, receives every non-empty sprite path read, with where it was read; it must
    // outlive the reader.
    explicit LectorJson(std::string archivo, std::vector<ReferenciaSprite>* sprites = nullptr);

    const std::string& Archivo() const { return _archivo; }
    const LoadError& Error() const { return _error; }
    // Records a fault; always returns false.
    bool Falla(std::string ruta, std::string mensaje);

    static std::string Ruta(const std::string& base, std::string_view clave);
    static std::string Ruta(const std::string& base, std::size_t indice);

    // An object whose keys are all in `claves`; any other key is a fault (a misspelt optional field would
    // otherwise be dropped without a word).
    bool Objeto(const json& v, const std::string& ruta, std::initializer_list<std::string_view> claves);
    // An object that may carry keys this loader does not read yet.
    bool ObjetoAbierto(const json& v, const std::string& ruta);

    // Value readers: `v` is the value itself, found at `ruta`.
    bool LeerFloat(const json& v, const std::string& ruta, float min, float max, float& out);
    bool LeerEntero(const json& v, const std::string& ruta, long long min, long long max, int& out);
    // A type number: 0..cantidad-1; `que` names what it must be ("a block type").
    bool LeerIndice(const json& v, const std::string& ruta, int cantidad, std::string_view que, int& out);
    bool LeerBool(const json& v, const std::string& ruta, bool& out);
    bool LeerTexto(const json& v, const std::string& ruta, std::size_t maxBytes, bool permitirVacio,
                   std::string& out);
    // A sprite: a path relative to assets/ under sprites/, ending in .svg or .png; empty only if allowed.
    bool LeerSprite(const json& v, const std::string& ruta, bool permitirVacio, std::string& out);
    bool LeerVec2(const json& v, const std::string& ruta, float limite, engine::Vec2& out);
    bool LeerVec3(const json& v, const std::string& ruta, float limite, engine::Vec3& out);
    bool LeerColor(const json& v, const std::string& ruta, engine::Color& out);
    // An array of min..max entries; `porEntrada(entrada, rutaEntrada)` reads each in order.
    template <class F>
    bool LeerArray(const json& v, const std::string& ruta, std::size_t min, std::size_t max, F&& porEntrada) {
        if (!v.is_array()) return Falla(ruta, "expected an array, got " + Tipo(v));
        if (v.size() < min || v.size() > max) return Falla(ruta, Cuenta(v.size(), min, max));
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!porEntrada(v[i], Ruta(ruta, i))) return false;
        return true;
    }

    // Field readers: the field `clave` of object `obj` found at `ruta`.
    template <class F>
    bool Campo(const json& obj, const std::string& ruta, std::string_view clave, Presencia p, F&& leer) {
        const auto it = obj.find(clave);
        if (it == obj.end())
            return p == Presencia::Opcional || Falla(Ruta(ruta, clave), "required field is missing");
        return leer(*it, Ruta(ruta, clave));
    }
    bool Float(const json& obj, const std::string& ruta, std::string_view clave, float min, float max,
               float& out, Presencia p = Presencia::Requerido);
    bool Entero(const json& obj, const std::string& ruta, std::string_view clave, long long min,
                long long max, int& out, Presencia p = Presencia::Requerido);
    bool Indice(const json& obj, const std::string& ruta, std::string_view clave, int cantidad,
                std::string_view que, int& out, Presencia p = Presencia::Requerido);
    bool Bool(const json& obj, const std::string& ruta, std::string_view clave, bool& out,
              Presencia p = Presencia::Requerido);
    bool Texto(const json& obj, const std::string& ruta, std::string_view clave, std::size_t maxBytes,
               bool permitirVacio, std::string& out, Presencia p = Presencia::Requerido);
    bool Sprite(const json& obj, const std::string& ruta, std::string_view clave, bool permitirVacio,
                std::string& out, Presencia p = Presencia::Requerido);
    bool Vec2(const json& obj, const std::string& ruta, std::string_view clave, float limite,
              engine::Vec2& out, Presencia p = Presencia::Requerido);
    bool Vec3(const json& obj, const std::string& ruta, std::string_view clave, float limite,
              engine::Vec3& out, Presencia p = Presencia::Requerido);
    bool Color(const json& obj, const std::string& ruta, std::string_view clave, engine::Color& out,
               Presencia p = Presencia::Requerido);
    template <class F>
    bool Array(const json& obj, const std::string& ruta, std::string_view clave, std::size_t min,
               std::size_t max, Presencia p, F&& porEntrada) {
        return Campo(obj, ruta, clave, p, [&](const json& v, const std::string& r) {
            return LeerArray(v, r, min, max, porEntrada);
        });
    }
    // An array of strings, each 1..maxBytes long.
    bool Textos(const json& obj, const std::string& ruta, std::string_view clave, std::size_t min,
                std::size_t max, std::size_t maxBytes, std::vector<std::string>& out);

    static std::string Tipo(const json& v);  // "an object", "a string", ...
    static std::string Cuenta(std::size_t n, std::size_t min, std::size_t max);  // "has 9 entries, at most 8"
    static std::string Numero(double d);                                         // shortest readable form

  private:
    bool LeerNumeros(const json& v, const std::string& ruta, float min, float max, float* out, std::size_t n);

    std::string _archivo;
    std::vector<ReferenciaSprite>* _sprites;
    LoadError _error;
};

}  // namespace content
