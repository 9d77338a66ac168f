/*
 * Writes a change to several files whole into one journal first, so that it can be finished after
 * being cut short. Confirmar merges the new entries with those still pending, writes the journal,
 * applies the entries to their files and deletes the journal once none is left over. Recuperar
 * does the same apply step at start for a journal found on disk, and Pendiente shows readers the
 * entries whose files are not up to date yet. They share g_pendientes, which Recuperar clears and
 * refills, so it has to run before the first Confirmar.
 */
#include "economy/DiarioGuardado.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "economy/ArchivoGuardado.h"
#include "economy/ArchivosAntiguos.h"
#include "economy/ArchivosJuegos.h"
#include "engine/platform/Files.h"

namespace Juego1 {

namespace {

constexpr std::string_view kMagia = "RSJN";
// These numbers are stored in journals on disk, so changing one would make a journal left by an
// earlier run mean something else.
constexpr std::uint8_t kReemplazar = 1;
constexpr std::uint8_t kBorrar = 2;
constexpr std::size_t kMaxBytes = 4u << 20;

// Entries written but not yet applied to their files (or, read-only, a journal found at start).
std::vector<EntradaDiario> g_pendientes;

// Table-driven CRC-32 in its reflected form; the table is built on the first call. The nine
// characters 123456789 give 0xCBF43926, a handy check after touching it.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> tabla = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = tabla[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Appends the low `bytes` bytes of v, lowest first, whatever the machine's own order: 300 in two
// bytes becomes 2C 01. Higher bits are dropped silently, so the value must fit.
void PonerU(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Consumes its view from the front. Each read checks the length first and takes nothing when it
// returns false. The viewed buffer must outlive the reader.
class Lector {
  public:
    explicit Lector(std::string_view b) : _b(b) {}
    bool U(int bytes, std::uint32_t& v) {
        if (_b.size() < static_cast<std::size_t>(bytes)) return false;
        v = 0;
        // Without the step through unsigned char, a byte of 0x80 or more could be sign-extended
        // and spoil the higher bits.
        for (int i = 0; i < bytes; ++i) v |= std::uint32_t{static_cast<unsigned char>(_b[i])} << (8 * i);
        _b.remove_prefix(static_cast<std::size_t>(bytes));
        return true;
    }
    bool Texto(std::size_t n, std::string& out) {
        if (_b.size() < n) return false;
        out.assign(_b.substr(0, n));
        _b.remove_prefix(n);
        return true;
    }
    bool Fin() const { return _b.empty(); }

  private:
    std::string_view _b;
};

// Only the files the saves themselves write or delete: a journal cannot name anything else.
bool Reemplazable(std::string_view nombre) {
    if (nombre == std::string_view(kArchivoDatos1).substr(1)) return true;
    for (const ArchivosJuego& a : kArchivosJuegos)
        if (nombre == a.nombreArchivoDatos2 || nombre == a.nombreArchivoDatos3) return true;
    return false;
}
// Deletions have their own list, the old files: being replaceable does not make a file deletable.
bool Borrable(std::string_view nombre) {
    for (const char* antiguo : kArchivosDatosManager)
        if (nombre == std::string_view(antiguo).substr(1)) return true;
    return nombre == std::string_view(kArchivoNiveles).substr(1);
}

std::string Ruta(std::string_view nombre) {
    return engine::DataFolder() + "/" + std::string(nombre);
}

// Applies every entry; the ones that failed come back (each has printed its warning).
std::vector<EntradaDiario> Aplicar(const std::vector<EntradaDiario>& entradas) {
    std::vector<EntradaDiario> fallidas;
    for (const EntradaDiario& e : entradas) {
        const std::string ruta = Ruta(e.nombre);
        // An entry holds the file's whole new contents, so writing it again after a cut gives the
        // same file. A failure does not stop the loop; the other files still get their turn.
        const engine::FileStatus s =
            e.bytes ? engine::WriteFileAtomic(ruta, *e.bytes) : engine::RemoveFile(ruta);
        if (s.Ok()) continue;
        std::fprintf(stderr, "warning: %s kept in %s until it can be written: %s\n", e.nombre.c_str(),
                     DiarioGuardado::kNombre, s.error.c_str());
        fallidas.push_back(e);
    }
    return fallidas;
}

}  // namespace

// Layout: magic (4 bytes), version (2), a zero field (2), entry count (4), the entries, then a
// checksum (4) of all that precedes it. An empty list gives 16 bytes, the least Decodificar
// accepts.
std::string DiarioGuardado::Codificar(const std::vector<EntradaDiario>& entradas) {
    std::string out(kMagia);
    PonerU(out, kVersion, 2);
    PonerU(out, 0, 2);
    PonerU(out, static_cast<std::uint32_t>(entradas.size()), 4);
    for (const EntradaDiario& e : entradas) {
        PonerU(out, e.bytes ? kReemplazar : kBorrar, 1);
        PonerU(out, static_cast<std::uint32_t>(e.nombre.size()), 2);
        out += e.nombre;
        // A deletion ends after its name. A replacement by an empty file still stores a length of
        // 0, so the two stay distinct.
        if (!e.bytes) continue;
        PonerU(out, static_cast<std::uint32_t>(e.bytes->size()), 4);
        out += *e.bytes;
    }
    // The checksum is computed before PonerU appends it, so it does not cover itself.
    PonerU(out, Crc32(out), 4);
    return out;
}

std::optional<std::vector<EntradaDiario>> DiarioGuardado::Decodificar(std::string_view bytes) {
    if (bytes.size() < 16 || !bytes.starts_with(kMagia)) return std::nullopt;
    const std::string_view cuerpo = bytes.substr(0, bytes.size() - 4);
    std::uint32_t crc = 0, version = 0, reservado = 0, n = 0;
    Lector cola(bytes.substr(bytes.size() - 4));
    // Checked before any field is parsed, so counts and lengths come only from bytes that match
    // their checksum.
    if (!cola.U(4, crc) || crc != Crc32(cuerpo)) return std::nullopt;
    Lector r(cuerpo.substr(kMagia.size()));
    // The zero field is read only to step over it; its value is not checked.
    if (!r.U(2, version) || version != kVersion || !r.U(2, reservado) || !r.U(4, n)) return std::nullopt;
    std::vector<EntradaDiario> entradas;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t tipo = 0, largo = 0;
        EntradaDiario e;
        if (!r.U(1, tipo) || !r.U(2, largo) || !r.Texto(largo, e.nombre)) return std::nullopt;
        if (tipo == kReemplazar) {
            if (!Reemplazable(e.nombre) || !r.U(4, largo)) return std::nullopt;
            // emplace() marks the bytes as present before they are read, so a length of 0 stays a
            // replacement and does not turn into a deletion.
            if (!r.Texto(largo, e.bytes.emplace())) return std::nullopt;
        } else if (tipo != kBorrar || !Borrable(e.nombre)) {
            return std::nullopt;
        }
        entradas.push_back(std::move(e));
    }
    if (!r.Fin()) return std::nullopt;
    return entradas;
}

bool DiarioGuardado::Confirmar(const std::vector<EntradaDiario>& entradas) {
    // The journal carries what an earlier change could not apply yet, each file at its newest.
    std::vector<EntradaDiario> todas = g_pendientes;
    for (const EntradaDiario& e : entradas) {
        // Pending A and B plus a new A gives B, A. Each name thus appears once, and a name
        // repeated within `entradas` keeps its last entry.
        std::erase_if(todas, [&](const EntradaDiario& p) { return p.nombre == e.nombre; });
        todas.push_back(e);
    }
    const std::string ruta = Ruta(kNombre);
    const std::string diario = Codificar(todas);
    if (const engine::FileStatus s = engine::WriteFileAtomic(ruta, diario); !s.Ok()) {
        // A failure after the rename (flushing the folder) leaves the journal in place: the next start
        // would apply it, so the change goes on rather than being undone in memory only.
        const engine::ReadResult enDisco = engine::ReadFile(ruta, kMaxBytes);
        // Only an exact match shows that the new journal is in place. Otherwise g_pendientes is
        // left as it was and the change counts as not saved.
        if (enDisco.outcome != engine::ReadOutcome::Ok || enDisco.bytes != diario) {
            std::fprintf(stderr, "warning: progress not saved: %s\n", s.error.c_str());
            return false;
        }
    }
    // From here on the change counts as saved. Entries that fail stay pending, and the journal
    // stays on disk with all its entries until a later change rewrites it or a start finishes it.
    g_pendientes = Aplicar(todas);
    if (g_pendientes.empty()) ArchivoGuardado::Borrar(ruta);
    return true;
}

void DiarioGuardado::Recuperar() {
    g_pendientes.clear();
    if (engine::DataFolder().empty()) return;
    const std::string ruta = Ruta(kNombre);
    auto lectura =
        ArchivoGuardado::Leer<std::vector<EntradaDiario>>(ruta, kMaxBytes, "save journal", Decodificar);
    if (!lectura.registro) return;
    // Nothing can be written here, so the whole journal stays pending and Pendiente answers for
    // each file it names.
    if (engine::DataFolderReadOnly()) {
        g_pendientes = std::move(*lectura.registro);
        return;
    }
    g_pendientes = Aplicar(*lectura.registro);
    if (g_pendientes.empty()) ArchivoGuardado::Borrar(ruta);
}

// The pointer leads into g_pendientes and holds only until the next Confirmar or Recuperar. An
// entry without bytes means that the file is to be deleted, which differs from nullptr, where the
// journal has nothing to say.
const EntradaDiario* DiarioGuardado::Pendiente(std::string_view nombre) {
    for (const EntradaDiario& e : g_pendientes)
        if (e.nombre == nombre) return &e;
    return nullptr;
}

}  // namespace Juego1
