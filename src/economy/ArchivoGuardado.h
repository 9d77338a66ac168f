#pragma once
// File access for the save records, on top of engine/Files.h. This is where the saves speak: one
// warning line on stderr for a file that cannot be read (it is moved aside to name + ".corrupt" and its
// record starts from defaults, so nothing overwrites it) and for a write or delete that fails. With the
// data folder open read-only nothing is written, deleted or moved, silently: the records in memory are
// what a run would load.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Juego1 {

enum class EstadoLectura { Ausente, Leido, Corrupto };

template <class T>
struct Lectura {
    EstadoLectura estado = EstadoLectura::Ausente;
    std::optional<T> registro;  // set exactly when estado is Leido
    // Corrupto, and the damaged file could not be moved aside: its record must not be saved in this run
    // (the save would overwrite it).
    bool soloLectura = false;
};

class ArchivoGuardado {
  public:
    ArchivoGuardado() = delete;

    // Reads `path` whole (at most `maxBytes`) and parses it with `analizar`
    // (std::string_view -> std::optional<T>). A file that exists but cannot be read or parsed is
    // quarantined with one warning naming `que` (what the record is).
    template <class T, class Analizar>
    static Lectura<T> Leer(const std::string& path, std::size_t maxBytes, const char* que,
                           Analizar analizar) {
        Lectura<T> lectura;
        std::string error;
        const std::optional<std::string> bytes = LeerBytes(path, maxBytes, lectura.estado, error);
        if (bytes) {
            lectura.registro = analizar(std::string_view(*bytes));
            if (lectura.registro) return lectura;
            error = std::string("not a valid ") + que;
        }
        if (lectura.estado != EstadoLectura::Ausente) {
            lectura.estado = EstadoLectura::Corrupto;
            lectura.soloLectura = !Apartar(path, error);
        }
        return lectura;
    }

    // True when an earlier start moved a damaged `path` aside: its record existed, so whatever old file
    // it was converted from must not be converted again.
    static bool Apartado(const std::string& path);
    // True when `path` holds its record: the file exists, or the save journal holds it until it does.
    static bool Guardado(const std::string& path);
    // Deletes `path`; false (and a warning) when it exists and could not be deleted.
    static bool Borrar(const std::string& path);
    // Moves an unreadable file aside with one warning line giving `motivo`. False when it stays where it
    // is (the line then says its record is not saved until the game closes).
    static bool Apartar(const std::string& path, const std::string& motivo);

  private:
    // The bytes when the file was read (estado Leido); nullopt with estado Ausente or Corrupto.
    static std::optional<std::string> LeerBytes(const std::string& path, std::size_t maxBytes,
                                                EstadoLectura& estado, std::string& error);
};

}  // namespace Juego1
