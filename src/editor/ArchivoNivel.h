#pragma once
// A level made outside the shipped content, as one file: the game and map it stands on, its name, the
// level record itself (the shipped level format) and, once proven, the shots that win it. The same file
// is what "Mis niveles" keeps in the data folder and what export and import hand over (docs/editor.md).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/LoadError.h"
#include "world/NivelesSo.h"

namespace editor {

inline constexpr std::size_t kMaxBytesArchivoNivel = 1 << 20;
inline constexpr int kMaxTirosPrueba = Juego1::kMaxPersonajesPorNivel;

// One shot in batch-job terms: at `t`, a drag opposite a launch at `angulo` degrees to `tiron` from the
// anchor; a tap `toque` seconds later when set.
struct Tiro {
    double t = 0, angulo = 0, tiron = 0;
    std::optional<double> toque;
    bool operator==(const Tiro&) const = default;
};
using Secuencia = std::vector<Tiro>;

// What proved the level: a winning sequence and one that scores three stars.
struct Prueba {
    Secuencia ganadora;
    Secuencia tresEstrellas;
    int puntos = 0;  // the three-star sequence's score
    bool operator==(const Prueba&) const = default;
};

struct ArchivoNivel {
    int juego = 1;  // 1 or 2
    int mapa = 0;   // 0-based map of that game: its backdrop and ground
    std::string nombre;
    nlohmann::json nivel;      // the level as written, already validated
    Juego1::NivelesSo record;  // the same, parsed (points into the registry's terrain profiles)
    std::optional<Prueba> prueba;
};

// Parses and validates a level file. The text is either the wrapped form above or, with neither "juego"
// nor "nivel", a bare level record (then `juegoPorDefecto`, map 0, no proof). Faults come back as the content
// loader's one line, named by `archivo`.
std::variant<ArchivoNivel, content::LoadError> ParseArchivoNivel(std::string_view texto,
                                                                 const std::string& archivo,
                                                                 const content::ContentRegistry& registro,
                                                                 int juegoPorDefecto = 1);
// The same from a file; a file above kMaxBytesArchivoNivel is refused before it is read whole.
std::variant<ArchivoNivel, content::LoadError> LeerArchivoNivel(const std::filesystem::path& ruta,
                                                                const content::ContentRegistry& registro,
                                                                int juegoPorDefecto = 1);

// The wrapped form's text (one JSON object, ends with a newline).
std::string TextoArchivoNivel(const ArchivoNivel& a);

nlohmann::json JsonSecuencia(const Secuencia& s);
// A script file that plays the sequence (docs/script.md), `comentario` on its first line.
std::string ScriptDeSecuencia(const Secuencia& s, const std::string& comentario);

// Puts `nivel` in the slot for levels from outside the content (after the shipped ones) of game
// `juego`'s catalogue, on `mapa`'s scenery. Returns its index. Call between scenes.
int PonerNivelPropio(Juego1::LevelManagerSO& catalogo, int juego, const Juego1::NivelesSo& nivel, int mapa);

}  // namespace editor
