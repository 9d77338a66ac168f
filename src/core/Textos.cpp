/*
 * Keeps the installed tables, the current language and its change count in one shared state, and
 * resolves text keys against it. LeerTabla turns JSON into a table, Instalar stores the two
 * languages and derives the padded one, and PonerIdioma decides which of the three is read. Tx and
 * TxN look a key up there and fill in its braces. Inicial only returns a starting code;
 * PonerIdioma is what makes one current.
 */
#include "core/Textos.h"

#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Juego1::textos {
namespace {

struct Estado {
    TablaTextos espanol, ingles, largo;
    std::string idioma = kEspanol;
    int cambios = 0;
};
// Built on the first call, so it is ready whichever function runs first.
Estado& S() {
    static Estado s;
    return s;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "añ" has three bytes and
// counts as 2.
std::size_t Letras(std::string_view t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

// About 40 % more letters, accented, after a space so that a wrapping label can break there.
std::string Alargado(const std::string& t) {
    // Padding an empty `otros` would turn a plain text into a plural one.
    if (t.empty()) return t;
    static constexpr const char* kRelleno[] = {"Å", "é", "Î", "ø", "Ü", "ñ", "Ç", "á"};
    std::string r = t + " ";
    // Two fifths of the letters, rounded up: 5 letters give (10 + 4) / 5 = 2 extra, and 1 letter
    // gives 1.
    const std::size_t n = (Letras(t) * 2 + 4) / 5;
    for (std::size_t i = 0; i < n; ++i) r += kRelleno[i % std::size(kRelleno)];
    return r;
}

TablaTextos Alargada(const TablaTextos& base) {
    TablaTextos r;
    for (const auto& [clave, t] : base.textos) r.textos[clave] = {Alargado(t.uno), Alargado(t.otros)};
    return r;
}

// The language part of a POSIX locale name ("en_US.UTF-8" -> "en") or a browser tag ("en-GB").
std::string Lengua(const char* valor) {
    if (!valor) return "";
    std::string v(valor);
    // With no separator the search gives npos and the whole value is kept, so plain "en" works
    // too.
    v = v.substr(0, v.find_first_of("_-.@"));
    for (char& c : v) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return v;
}

}  // namespace

// Stops at the first fault and returns an empty table, so a non-empty `que` is what tells a
// failure from an empty object.
TablaTextos LeerTabla(const nlohmann::json& raiz, std::string& donde, std::string& que) {
    TablaTextos t;
    donde.clear();
    que.clear();
    if (!raiz.is_object()) {
        que = "a text table is a JSON object of keys";
        return {};
    }
    for (const auto& [clave, valor] : raiz.items()) {
        const std::string ruta = "/" + clave;  // keys are dotted words: nothing to escape
        TablaTextos::Texto texto;
        if (valor.is_string()) {
            texto.uno = valor.get<std::string>();
        } else if (valor.is_object() && valor.size() == 2 && valor.contains("one") &&
                   valor.contains("other") && valor["one"].is_string() && valor["other"].is_string()) {
            texto.uno = valor["one"].get<std::string>();
            texto.otros = valor["other"].get<std::string>();
            if (texto.otros.empty()) {
                donde = ruta + "/other";
                que = "a plural's other form is empty";
                return {};
            }
        } else {
            donde = ruta;
            que = "a text is a string or {\"one\": ..., \"other\": ...}";
            return {};
        }
        if (texto.uno.empty()) {
            donde = ruta;
            que = "a text is empty";
            return {};
        }
        t.textos.emplace(clave, std::move(texto));
    }
    return t;
}

void Instalar(TablaTextos espanol, TablaTextos ingles) {
    Estado& s = S();
    // Must come before the move below, which empties `espanol`.
    s.largo = Alargada(espanol);
    s.espanol = std::move(espanol);
    s.ingles = std::move(ingles);
}

const std::string& Idioma() {
    return S().idioma;
}

bool PonerIdioma(std::string_view codigo) {
    if (codigo != kEspanol && codigo != kIngles && codigo != kLargo) return false;
    Estado& s = S();
    // Choosing the current language again succeeds without counting, so screens are not made stale
    // for nothing.
    if (s.idioma != codigo) {
        s.idioma = std::string(codigo);
        ++s.cambios;
    }
    return true;
}

int Cambios() {
    return S().cambios;
}

std::string DelEntorno(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first one set decides, even if it names a language without a table.
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (!v || !*v) continue;
        const std::string l = Lengua(v);
        // "fr_FR" in LC_ALL gives "" even when LANG is "en_US", and Inicial then falls back to
        // Spanish.
        return l == kEspanol || l == kIngles ? l : "";
    }
    return "";
}

std::string DelSistema() {
    return DelEntorno(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string Inicial(const std::string& guardado) {
    if (!guardado.empty()) return guardado;
    const std::string sistema = DelSistema();
    return sistema.empty() ? kEspanol : sistema;
}

std::string DePreferencia(int valor) {
    return valor == 1 ? kEspanol : valor == 2 ? kIngles : "";
}

// The test language maps to 0, the same as no stored choice, so it does not survive a round trip
// through DePreferencia.
int APreferencia(std::string_view idioma) {
    return idioma == kEspanol ? 1 : idioma == kIngles ? 2 : 0;
}

const TablaTextos& Tabla(std::string_view idioma) {
    Estado& s = S();
    // A code other than the English or padded one gets the Spanish table.
    return idioma == kIngles ? s.ingles : idioma == kLargo ? s.largo : s.espanol;
}

}  // namespace Juego1::textos

namespace Juego1 {
namespace {

// The result points into the installed table, so it must not be kept across Instalar.
const TablaTextos::Texto* Buscar(std::string_view clave) {
    const TablaTextos& t = textos::Tabla(textos::Idioma());
    auto it = t.textos.find(clave);
    return it == t.textos.end() ? nullptr : &it->second;
}

std::string Rellenar(std::string t, const std::vector<ValorTexto>& valores) {
    for (const auto& [nombre, valor] : valores) {
        std::string marca(1, '{');
        marca.append(nombre).push_back('}');
        // The search resumes after the inserted value, so a value holding its own mark cannot loop
        // forever. Marks of later values are still replaced inside it.
        for (std::size_t p = t.find(marca); p != std::string::npos; p = t.find(marca, p + valor.size()))
            t.replace(p, marca.size(), valor);
    }
    return t;
}

}  // namespace

std::string Tx(std::string_view clave, const std::vector<ValorTexto>& valores) {
    const TablaTextos::Texto* t = Buscar(clave);
    return t ? Rellenar(t->uno, valores) : std::string(clave);
}

std::string TxN(std::string_view clave, long long n, const std::vector<ValorTexto>& valores) {
    const TablaTextos::Texto* t = Buscar(clave);
    if (!t) return std::string(clave);
    // Both languages use the form for one only for exactly one.
    const std::string& forma = n == 1 || t->otros.empty() ? t->uno : t->otros;
    std::vector<ValorTexto> todos = valores;
    // Added last, so an "n" passed by the caller is filled in first and wins.
    todos.emplace_back("n", std::to_string(n));
    return Rellenar(forma, todos);
}

}  // namespace Juego1
