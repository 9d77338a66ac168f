#pragma once
// Every text the player reads, by key, in the language of the run (docs/languages.md). The two tables
// (content/textos/es.json and en.json) hold the same keys; the content loader checks that and installs
// them. A text may name values in braces ("{coins} monedas"), filled in by the caller, and a plural text
// has a form for one and a form for any other count. "xx-long" is a test language: the Spanish texts
// padded by about 40 % with accented letters, to prove layouts hold longer strings.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Juego1 {

// One language's texts.
struct TablaTextos {
    struct Texto {
        std::string uno;    // the text; for a plural text, its form for a count of one
        std::string otros;  // a plural text's form for any other count; empty: not plural
    };
    std::map<std::string, Texto, std::less<>> textos;
};

// A value to fill into a text: {"coins", "25"} replaces "{coins}".
using ValorTexto = std::pair<std::string_view, std::string>;

namespace textos {

inline constexpr const char* kEspanol = "es";
inline constexpr const char* kIngles = "en";
inline constexpr const char* kLargo = "xx-long";

// Reads a table: an object of keys, each a non-empty text or a plural {"one": ..., "other": ...}. A fault
// comes back in `donde` (a JSON pointer, or empty for the whole file) and `que`.
TablaTextos LeerTabla(const nlohmann::json& raiz, std::string& donde, std::string& que);

// The tables the run reads from (the content loader's); until then every text reads as its key.
void Instalar(TablaTextos espanol, TablaTextos ingles);

// The language of the run: "es", "en" or "xx-long". Spanish until another is chosen.
const std::string& Idioma();
// Chooses the language; false (and nothing changes) for a code that names none of the three.
bool PonerIdioma(std::string_view codigo);
// Counts the language changes: a screen built at one count is stale at another.
int Cambios();

// The language the system asks for (POSIX order: LC_ALL, then LC_MESSAGES, then LANG; a browser's
// navigator.language comes through LANG), "es" or "en"; "" when none of them names either.
std::string DelEntorno(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
std::string DelSistema();
// The language a run starts in: the one stored with the settings (`guardado`, "" for none), else the
// system's, else Spanish.
std::string Inicial(const std::string& guardado);

// The stored setting of the language: 0 none (follow the system), 1 Spanish, 2 English.
inline constexpr const char* kPreferencia = "Idioma";
std::string DePreferencia(int valor);
int APreferencia(std::string_view idioma);

// A table as installed.
const TablaTextos& Tabla(std::string_view idioma);

}  // namespace textos

// The text of `clave` in the current language with its values filled in; the key itself when the
// tables lack it (the key checks keep that from shipping).
std::string Tx(std::string_view clave, const std::vector<ValorTexto>& valores = {});
// A plural text: the form for `n`, with "{n}" and the other values filled in.
std::string TxN(std::string_view clave, long long n, const std::vector<ValorTexto>& valores = {});

}  // namespace Juego1
