/*
 * Keeps a player's levels as one file per id, with the best scores in a single record beside them.
 * An id comes from IdDeNombre, and since a valid id maps to itself, listing, score reading and
 * path lookup all test names by running them through it again. Score changes read the whole
 * record, alter the map and write it all back. Importing ties the parts together: load, derive the
 * id, settle a clash, replay the proof, write the level, then forget the old score.
 */
#include "editor/MisNiveles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/Textos.h"
#include "economy/BandasScore.h"
#include "engine/platform/Files.h"

namespace editor {
namespace fs = std::filesystem;

// Runs of other characters collapse into one '_', none leading or trailing: "Mi Nivel #2!" gives
// "mi_nivel_2". Each byte of a UTF-8 letter counts as other, so "Año" gives "a_o". A name with
// nothing usable becomes "nivel", so different names can share an id.
std::string IdDeNombre(const std::string& nombre) {
    std::string id;
    for (char c : nombre) {
        if (id.size() == 40) break;
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // from 0x80 up.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            id += static_cast<char>(std::tolower(u));
        else if (!id.empty() && id.back() != '_')
            id += '_';
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    return id.empty() ? "nivel" : id;
}

std::map<std::string, int> LeerPuntos(const fs::path& datos) {
    std::map<std::string, int> puntos;
    const engine::ReadResult r =
        engine::ReadFile((datos / kCarpetaMisNiveles / kArchivoPuntos).string(), 1 << 16);
    if (r.outcome != engine::ReadOutcome::Ok) return puntos;
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below.
    const nlohmann::json j = nlohmann::json::parse(r.bytes, nullptr, false);
    if (!j.is_object()) return puntos;
    // The range is checked as long long before narrowing, so the stored value fits an int; one bad
    // entry is skipped without losing the rest.
    for (const auto& [id, v] : j.items())
        if (v.is_number_integer() && v.get<long long>() > 0 && v.get<long long>() <= 1'000'000'000 &&
            IdDeNombre(id) == id)
            puntos[id] = v.get<int>();
    return puntos;
}

namespace {
std::string EscribirPuntos(const fs::path& datos, const std::map<std::string, int>& todos) {
    const fs::path carpeta = datos / kCarpetaMisNiveles;
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (ec) return "cannot make " + carpeta.string() + ": " + ec.message();
    const engine::FileStatus s =
        engine::WriteFileAtomic((carpeta / kArchivoPuntos).string(), nlohmann::json(todos).dump() + "\n");
    return s.Ok() ? "" : s.error;
}
}  // namespace

std::string GuardarPuntos(const fs::path& datos, const std::string& id, int puntos) {
    std::map<std::string, int> todos = LeerPuntos(datos);
    // operator[] adds a missing id with 0, so a first score must be above 0 to be stored. With 900
    // kept, 900 returns without writing and 901 replaces it.
    if (todos[id] >= puntos) return "";
    todos[id] = puntos;
    return EscribirPuntos(datos, todos);
}

std::string OlvidarPuntos(const fs::path& datos, const std::string& id) {
    std::map<std::string, int> todos = LeerPuntos(datos);
    // Erasing nothing returns 0, and then the record is not rewritten.
    return todos.erase(id) ? EscribirPuntos(datos, todos) : "";
}

std::string IdEnMisNiveles(const fs::path& ruta, const fs::path& datos) {
    std::error_code ec;
    // Both paths are resolved first, so links and ".." parts don't hide that the file lies
    // directly in the folder.
    const fs::path archivo = fs::weakly_canonical(ruta, ec);
    const fs::path carpeta = fs::weakly_canonical(datos / kCarpetaMisNiveles, ec);
    if (ec || archivo.parent_path() != carpeta || archivo.extension() != ".json") return "";
    const std::string id = archivo.stem().string();
    return IdDeNombre(id) == id ? id : "";
}

std::string DetalleMisNiveles(const EntradaMisNiveles& e) {
    const std::string resultado =
        e.puntos > 0 ? Juego1::TxN("mis_niveles.puntos", Juego1::BandasScore::Estrellas(e.puntos),
                                   {{"puntos", std::to_string(e.puntos)}})
                     : Juego1::Tx("mis_niveles.sin_ganar");
    return Juego1::Tx(
        "mis_niveles.detalle",
        {{"resultado", resultado},
         {"prueba", Juego1::Tx(e.archivo.prueba ? "mis_niveles.probado" : "mis_niveles.sin_probar")}});
}

// The registry is held by reference and must outlive this object.
MisNiveles::MisNiveles(const fs::path& datos, const content::ContentRegistry& registro)
    : _carpeta(datos / kCarpetaMisNiveles), _registro(registro) {}

std::string MisNiveles::Ruta(const std::string& id) const {
    return (_carpeta / (id + ".json")).string();
}

bool MisNiveles::Existe(const std::string& id) const {
    return engine::FileExists(Ruta(id));
}

std::optional<ArchivoNivel> MisNiveles::Leer(const std::string& id) const {
    auto r = LeerArchivoNivel(Ruta(id), _registro);
    if (auto* a = std::get_if<ArchivoNivel>(&r)) return std::move(*a);
    return std::nullopt;
}

// A missing folder sets `ec` and gives an empty list. The cap counts file names before any is
// loaded, so unreadable levels use up places too.
std::vector<EntradaMisNiveles> MisNiveles::Listar() const {
    std::vector<std::string> ids;
    std::error_code ec;
    for (fs::directory_iterator it(_carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && IdDeNombre(p.stem().string()) == p.stem().string())
            ids.push_back(p.stem().string());
        if (ids.size() == kMaxMisNiveles) break;
    }
    // Directory order is unspecified, so the ids are sorted here.
    std::sort(ids.begin(), ids.end());
    const std::map<std::string, int> puntos = LeerPuntos(_carpeta.parent_path());
    std::vector<EntradaMisNiveles> v;
    for (const std::string& id : ids)
        if (auto a = Leer(id)) {
            const auto p = puntos.find(id);
            v.push_back({id, std::move(*a), p == puntos.end() ? 0 : p->second});
        }
    return v;
}

// Leaves the score record alone; forgetting the old best is up to the caller, as Importar does.
std::string MisNiveles::Guardar(const std::string& id, const ArchivoNivel& a) const {
    std::error_code ec;
    fs::create_directories(_carpeta, ec);
    if (ec) return "cannot make " + _carpeta.string() + ": " + ec.message();
    const engine::FileStatus s = engine::WriteFileAtomic(Ruta(id), TextoArchivoNivel(a));
    return s.Ok() ? "" : s.error;
}

// Loads the level and writes it out again instead of copying bytes, so a file that fails to load
// is not exported.
std::string MisNiveles::Exportar(const std::string& id, const std::string& destino) const {
    const auto a = Leer(id);
    if (!a) return "no level '" + id + "' in " + _carpeta.string();
    const engine::FileStatus s = engine::WriteFileAtomic(destino, TextoArchivoNivel(*a));
    return s.Ok() ? "" : s.error;
}

ResultadoImportacion MisNiveles::Importar(const std::string& origen, bool reemplazar,
                                          const ComprobarPrueba& comprobar) const {
    auto leido = LeerArchivoNivel(origen, _registro);
    if (auto* e = std::get_if<content::LoadError>(&leido))
        return {EstadoImportacion::Rechazado, "", e->Line()};
    ArchivoNivel a = std::move(std::get<ArchivoNivel>(leido));
    if (a.nombre.empty()) a.nombre = fs::path(origen).stem().string();
    const std::string id = IdDeNombre(a.nombre);
    // Returns before the proof is replayed or anything is written, so the caller can ask and call
    // again with `reemplazar`.
    if (Existe(id) && !reemplazar)
        return {EstadoImportacion::YaExiste, id, "a level '" + id + "' is already in my levels; replace it?"};
    // A proof is only as good as its replay here: one that no longer wins is dropped, not trusted.
    if (a.prueba && !(comprobar && comprobar(a))) a.prueba.reset();
    if (std::string e = Guardar(id, a); !e.empty()) return {EstadoImportacion::Rechazado, id, e};
    // Comes after the write, so a failed save keeps the old best score.
    if (std::string e = OlvidarPuntos(_carpeta.parent_path(), id); !e.empty())
        return {EstadoImportacion::Rechazado, id, e};
    if (a.prueba) return {EstadoImportacion::Importado, id, "imported '" + id + "', proven"};
    return {EstadoImportacion::ImportadoSinPrueba, id, "imported '" + id + "', not proven yet"};
}

}  // namespace editor
