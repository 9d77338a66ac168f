/*
 * Reads and checks for save files look at the pending journal entry first and the disk second, so
 * a change not yet applied is already seen. LeerBytes supplies the bytes that the Leer template
 * parses, and a file that proves unusable goes to Apartar. The result of Apartar decides whether
 * the record may be saved in this run.
 */
#include "economy/ArchivoGuardado.h"

#include <cstdio>

#include "economy/DiarioGuardado.h"
#include "engine/platform/Files.h"

namespace Juego1 {

// The journal is asked by bare file name: "/x/Datos1.json" gives "Datos1.json". A path without a
// slash is used whole, because npos + 1 wraps to 0.
std::optional<std::string> ArchivoGuardado::LeerBytes(const std::string& path, std::size_t maxBytes,
                                                      EstadoLectura& estado, std::string& error) {
    // A change not yet applied to its file is read from the journal that holds it.
    if (const EntradaDiario* e = DiarioGuardado::Pendiente(path.substr(path.find_last_of('/') + 1))) {
        // An entry without bytes is a pending deletion, so the file counts as absent even while it
        // is still on disk.
        estado = e->bytes ? EstadoLectura::Leido : EstadoLectura::Ausente;
        return e->bytes;
    }
    engine::ReadResult read = engine::ReadFile(path, maxBytes);
    switch (read.outcome) {
        case engine::ReadOutcome::Ok:
            estado = EstadoLectura::Leido;
            return std::move(read.bytes);
        case engine::ReadOutcome::Missing:
            estado = EstadoLectura::Ausente;
            return std::nullopt;
        case engine::ReadOutcome::Failed:
            break;
    }
    // Reached only for a failed read; this state is what makes Leer call Apartar, with the error
    // text as the reason.
    estado = EstadoLectura::Corrupto;
    error = read.error;
    return std::nullopt;
}

bool ArchivoGuardado::Apartar(const std::string& path, const std::string& motivo) {
    if (engine::DataFolderReadOnly()) {
        std::fprintf(stderr, "warning: save file %s unreadable (%s); its record starts from defaults\n",
                     path.c_str(), motivo.c_str());
        return true;  // looking only: nothing is saved anyway
    }
    std::string movido;
    const engine::FileStatus status = engine::QuarantineFile(path, &movido);
    if (status.Ok()) {
        std::fprintf(stderr,
                     "warning: save file %s unreadable (%s); moved to %s, its record starts from defaults\n",
                     path.c_str(), motivo.c_str(), movido.c_str());
        return true;
    }
    std::fprintf(stderr,
                 "warning: save file %s unreadable (%s) and not moved aside (%s); its record starts from "
                 "defaults and is not saved until the game closes\n",
                 path.c_str(), motivo.c_str(), status.error.c_str());
    // Leer turns this false into soloLectura, which keeps the holders from writing over the
    // damaged file.
    return false;
}

bool ArchivoGuardado::Apartado(const std::string& path) {
    return engine::FileExists(path + ".corrupt");
}

bool ArchivoGuardado::Guardado(const std::string& path) {
    const EntradaDiario* e = DiarioGuardado::Pendiente(path.substr(path.find_last_of('/') + 1));
    return e ? e->bytes.has_value() : engine::FileExists(path);
}

bool ArchivoGuardado::Borrar(const std::string& path) {
    if (engine::DataFolderReadOnly()) return false;
    const engine::FileStatus status = engine::RemoveFile(path);
    if (!status.Ok()) std::fprintf(stderr, "warning: old save file not removed: %s\n", status.error.c_str());
    return status.Ok();
}

}  // namespace Juego1
