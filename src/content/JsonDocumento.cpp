#include "content/JsonDocumento.h"

#include <algorithm>
#include <vector>

namespace content {

using nlohmann::json;

std::string SegmentoRuta(std::string_view clave) {
    std::string s;
    s.reserve(clave.size());
    for (char c : clave) {
        if (c == '~')
            s += "~0";
        else if (c == '/')
            s += "~1";
        else
            s += c;
    }
    return s;
}

std::string TextoSeguro(std::string_view texto, std::size_t maximo) {
    std::string s;
    for (char c : texto.substr(0, maximo)) {
        const auto u = static_cast<unsigned char>(c);
        s += (u < 0x20 || u >= 0x7f) ? '?' : c;
    }
    if (texto.size() > maximo) s += "...";
    return s;
}

namespace {

// SAX handler that builds the document itself, so that it can see every key as it arrives and keep the
// path of each open container for its messages.
class Constructor {
  public:
    Constructor(json& raiz, std::string_view texto) : _raiz(raiz), _texto(texto) {}

    // The parser calls these by the names it gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    bool null() { return Valor(json(nullptr)); }
    bool boolean(bool v) { return Valor(json(v)); }
    bool number_integer(json::number_integer_t v) { return Valor(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Valor(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Valor(json(v)); }
    bool string(json::string_t& v) { return Valor(json(std::move(v))); }
    bool binary(json::binary_t&) { return Falla(RutaActual(), "binary values are not JSON text"); }

    bool start_object(std::size_t) { return Abrir(json::object()); }
    bool start_array(std::size_t) { return Abrir(json::array()); }
    bool end_object() { return Cerrar(); }
    bool end_array() { return Cerrar(); }

    bool key(json::string_t& clave) {
        json& objeto = *_pila.back();
        if (objeto.contains(clave)) return Falla(RutaActual() + "/" + SegmentoRuta(clave), "duplicate field");
        _clave = std::move(clave);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&, const json::exception& ex) {
        // The library's text starts "[json.exception.<kind>] " and, for syntax errors, "parse error at line
        // L, column C: "; the position is given here in one form for every kind.
        std::string texto = ex.what();
        if (texto.rfind("[json.exception.", 0) == 0 && texto.find("] ") != std::string::npos)
            texto.erase(0, texto.find("] ") + 2);
        if (texto.rfind("parse error at ", 0) == 0 && texto.find(": ") != std::string::npos)
            texto.erase(0, texto.find(": ") + 2);
        return Falla(Posicion(byte), TextoSeguro(texto, 200));
    }
    // NOLINTEND(readability-identifier-naming)

    const LoadError& Error() const { return _error; }

  private:
    bool Valor(json&& v) {
        if (_pila.empty()) {
            _raiz = std::move(v);
            return true;
        }
        json& padre = *_pila.back();
        if (padre.is_object())
            padre[_clave] = std::move(v);
        else
            padre.push_back(std::move(v));
        return true;
    }

    bool Abrir(json&& contenedor) {
        if (_pila.size() >= kProfundidadMaximaJson)
            return Falla(RutaActual(),
                         "nested deeper than " + std::to_string(kProfundidadMaximaJson) + " levels");
        std::string segmento = "/";  // appended to, not built with "/" + ..., which GCC 12 misreports
        json* nuevo = nullptr;
        if (_pila.empty()) {
            segmento.clear();
            _raiz = std::move(contenedor);
            nuevo = &_raiz;
        } else if (json& padre = *_pila.back(); padre.is_object()) {
            segmento += SegmentoRuta(_clave);
            nuevo = &(padre[_clave] = std::move(contenedor));
        } else {
            segmento += std::to_string(padre.size());
            padre.push_back(std::move(contenedor));
            nuevo = &padre.back();
        }
        _pila.push_back(nuevo);
        _segmentos.push_back(std::move(segmento));
        return true;
    }

    bool Cerrar() {
        _pila.pop_back();
        _segmentos.pop_back();
        return true;
    }

    std::string RutaActual() const {
        std::string r;
        for (const auto& s : _segmentos) r += s;
        return r;
    }

    // "line L, column C" of the byte count the parser gives: the count of bytes read, so the column is
    // that of the last byte read.
    std::string Posicion(std::size_t byte) const {
        const std::size_t fin = std::min(byte, _texto.size());
        std::size_t linea = 1, inicioLinea = 0;
        for (std::size_t i = 0; i < fin; ++i)
            if (_texto[i] == '\n') {
                ++linea;
                inicioLinea = i + 1;
            }
        return "line " + std::to_string(linea) + ", column " + std::to_string(fin - inicioLinea);
    }

    bool Falla(std::string donde, std::string mensaje) {
        _error.where = std::move(donde);
        _error.message = std::move(mensaje);
        return false;
    }

    json& _raiz;
    std::string_view _texto;
    std::vector<json*> _pila;  // open containers; a pointer stays valid while its container is open
    std::vector<std::string> _segmentos;  // path segment leading to each open container
    std::string _clave;
    LoadError _error;
};

}  // namespace

std::variant<json, LoadError> ParseJson(std::string_view texto, const std::string& archivo) {
    json raiz;
    Constructor constructor(raiz, texto);
    if (!json::sax_parse(texto.begin(), texto.end(), &constructor)) {
        LoadError e = constructor.Error();
        e.file = archivo;
        return e;
    }
    return raiz;
}

}  // namespace content
