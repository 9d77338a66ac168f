/*
 * Turns the engine's file results into the read states and warnings of the save records. Leer
 * calls LeerBytes, parses the bytes, and hands a file that failed either step to Apartar.
 */
#include "economy/ArchivoGuardado.h"

#include <cstdio>

#include "engine/platform/Files.h"

namespace Juego1 {

std::optional<std::string> ArchivoGuardado::LeerBytes(const std::string& path, std::size_t maxBytes,
                                                      EstadoLectura& estado, std::string& error) {
    engine::ReadResult read = engine::ReadFile(path, maxBytes);
    switch (read.outcome) {
        case engine::ReadOutcome::Ok:
            // Provisional: Leer changes it to Corrupto when the bytes do not parse.
            estado = EstadoLectura::Leido;
            return std::move(read.bytes);
        case engine::ReadOutcome::Missing:
            // Leer does not call Apartar for this state, so a record that was never saved gives no
            // warning.
            estado = EstadoLectura::Ausente;
            return std::nullopt;
        case engine::ReadOutcome::Failed:
            break;
    }
    // Reached only from Failed; error carries the reason that Apartar later prints.
    estado = EstadoLectura::Corrupto;
    error = read.error;
    return std::nullopt;
}

void ArchivoGuardado::Apartar(const std::string& path, const std::string& motivo) {
    // The file stays where it is; only the warning is given.
    if (engine::DataFolderReadOnly()) {
        std::fprintf(stderr, "warning: save file %s unreadable (%s); its record starts from defaults\n",
                     path.c_str(), motivo.c_str());
        return;
    }
    std::string movido;
    const engine::FileStatus status = engine::QuarantineFile(path, &movido);
    if (status.Ok()) {
        std::fprintf(stderr,
                     "warning: save file %s unreadable (%s); moved to %s, its record starts from defaults\n",
                     path.c_str(), motivo.c_str(), movido.c_str());
    } else {
        // The move failed, so the line gives both reasons: why the file was unreadable and why it
        // was not moved.
        std::fprintf(stderr, "warning: save file %s unreadable (%s); its record starts from defaults (%s)\n",
                     path.c_str(), motivo.c_str(), status.error.c_str());
    }
}

bool ArchivoGuardado::Escribir(const std::string& path, std::string_view bytes) {
    // Returns false without a warning, so the result alone does not tell a read-only folder from a
    // failed write.
    if (engine::DataFolderReadOnly()) return false;  // looking only: the records stay in memory
    const engine::FileStatus status = engine::WriteFileAtomic(path, bytes);
    if (!status.Ok()) std::fprintf(stderr, "warning: progress not saved: %s\n", status.error.c_str());
    return status.Ok();
}

bool ArchivoGuardado::Borrar(const std::string& path) {
    if (engine::DataFolderReadOnly()) return false;
    const engine::FileStatus status = engine::RemoveFile(path);
    if (!status.Ok()) std::fprintf(stderr, "warning: old save file not removed: %s\n", status.error.c_str());
    return status.Ok();
}

}  // namespace Juego1
