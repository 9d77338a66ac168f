#pragma once
// The save journal ("resortera.journal" in the data folder): one change of the player's that touches
// several record files is written here whole and flushed before any record file is replaced, so that
// a kill or a failed write at any later step can be finished at the next start. The layout and the
// recovery rule are in docs/save-format.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Juego1 {

// One file of a change: its new bytes, or nullopt when the change deletes it. `nombre` is a file name
// inside the data folder.
struct EntradaDiario {
    std::string nombre;
    std::optional<std::string> bytes;

    bool operator==(const EntradaDiario&) const = default;
};

class DiarioGuardado {
  public:
    DiarioGuardado() = delete;

    static constexpr const char* kNombre = "resortera.journal";
    static constexpr int kVersion = 1;

    static std::string Codificar(const std::vector<EntradaDiario>& entradas);
    // nullopt for anything but a whole journal of this version naming only files the saves write or
    // delete.
    static std::optional<std::vector<EntradaDiario>> Decodificar(std::string_view bytes);

    // Makes `entradas` durable as one change: the journal (with whatever an earlier change left
    // unapplied) is written and flushed, then every file is replaced or deleted, then the journal goes.
    // False when the journal could not be written: then nothing on disk has changed. A file that fails
    // after that stays in the journal, which the next change or the next start applies again.
    static bool Confirmar(const std::vector<EntradaDiario>& entradas);

    // At start, before any record is read: a journal left by an interrupted change is applied (with the
    // data folder open read-only, only remembered, so reads see it) and removed; a damaged one is moved
    // aside with one warning line.
    static void Recuperar();

    // The entry a journal not yet applied holds for `nombre`, or nullptr.
    static const EntradaDiario* Pendiente(std::string_view nombre);
};

}  // namespace Juego1
