#pragma once
// The player's own levels, one level file each in the data folder's "misNiveles" folder, written
// atomically like every record. Export writes one such file elsewhere; import checks a file as the
// content loader checks a level and never replaces a level of the same name unless told to.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/ArchivoNivel.h"

namespace editor {

inline constexpr const char* kCarpetaMisNiveles = "misNiveles";
inline constexpr std::size_t kMaxMisNiveles = 500;
// The best score of each own level won, beside the levels: kept out of the level files, so an exported
// file carries the level and its proof only. Its stem starts with '.', so it is never listed as a level.
inline constexpr const char* kArchivoPuntos = ".puntos.json";

// The best score of every own level won, by id; an unreadable record reads as none won.
std::map<std::string, int> LeerPuntos(const std::filesystem::path& datos);
// Keeps `puntos` as level `id`'s best unless a better one is stored; empty, or the failure's line.
std::string GuardarPuntos(const std::filesystem::path& datos, const std::string& id, int puntos);
// Forgets level `id`'s best score: a level written anew (saved from the editor, imported over) may
// not be the level that score was won on. Empty, or the failure's line.
std::string OlvidarPuntos(const std::filesystem::path& datos, const std::string& id);

// The file name a level's name gives: lower-case letters and digits, the rest '_', at most 40.
std::string IdDeNombre(const std::string& nombre);

// The id of the level file at `ruta` when it is one of my levels in data folder `datos`, else empty.
std::string IdEnMisNiveles(const std::filesystem::path& ruta, const std::filesystem::path& datos);

struct EntradaMisNiveles {
    std::string id;  // the file's stem
    ArchivoNivel archivo;
    int puntos = 0;  // best score won; 0: never won
};

// What "Mis niveles" shows under a level's name: the best score won with its stars, and the proof.
std::string DetalleMisNiveles(const EntradaMisNiveles& e);

// Whether a proof still wins its level: plays both sequences and says so.
using ComprobarPrueba = std::function<bool(const ArchivoNivel&)>;

enum class EstadoImportacion { Importado, ImportadoSinPrueba, YaExiste, Rechazado };

struct ResultadoImportacion {
    EstadoImportacion estado = EstadoImportacion::Rechazado;
    std::string id;
    std::string linea;  // what to tell the player, one line
};

class MisNiveles {
  public:
    // `datos` is the data folder.
    MisNiveles(const std::filesystem::path& datos, const content::ContentRegistry& registro);

    // Every readable level, by id; a file that no longer loads is skipped (and left where it is).
    std::vector<EntradaMisNiveles> Listar() const;
    std::optional<ArchivoNivel> Leer(const std::string& id) const;
    // Writes the level under `id`; empty, or the failure's line.
    std::string Guardar(const std::string& id, const ArchivoNivel& a) const;
    bool Existe(const std::string& id) const;
    // The file of level `id`.
    std::string Ruta(const std::string& id) const;

    // Writes level `id` to `destino` as one file; empty, or the failure's line.
    std::string Exportar(const std::string& id, const std::string& destino) const;
    // Checks `origen`; a proof it carries is kept only when `comprobar` says it still wins (without a
    // checker it is dropped). A level of the same id is replaced only with `reemplazar`.
    ResultadoImportacion Importar(const std::string& origen, bool reemplazar,
                                  const ComprobarPrueba& comprobar) const;

  private:
    std::filesystem::path _carpeta;
    const content::ContentRegistry& _registro;
};

}  // namespace editor
