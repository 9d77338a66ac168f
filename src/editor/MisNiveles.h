#pragma once
// The player's own levels, one level file each in the data folder's "misNiveles" folder, written
// atomically like every record. Export writes one such file elsewhere; import checks a file as the
// content loader checks a level and never replaces a level of the same name unless told to.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/ArchivoNivel.h"

namespace editor {

inline constexpr const char* kCarpetaMisNiveles = "misNiveles";
inline constexpr std::size_t kMaxMisNiveles = 500;

// The file name a level's name gives: lower-case letters and digits, the rest '_', at most 40.
std::string IdDeNombre(const std::string& nombre);

struct EntradaMisNiveles {
    std::string id;  // the file's stem
    ArchivoNivel archivo;
};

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
