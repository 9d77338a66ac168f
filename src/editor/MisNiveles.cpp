#include "editor/MisNiveles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/platform/Files.h"

namespace editor {
namespace fs = std::filesystem;

std::string IdDeNombre(const std::string& nombre) {
    std::string id;
    for (char c : nombre) {
        if (id.size() == 40) break;
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            id += static_cast<char>(std::tolower(u));
        else if (!id.empty() && id.back() != '_')
            id += '_';
    }
    while (!id.empty() && id.back() == '_') id.pop_back();
    return id.empty() ? "nivel" : id;
}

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

std::vector<EntradaMisNiveles> MisNiveles::Listar() const {
    std::vector<std::string> ids;
    std::error_code ec;
    for (fs::directory_iterator it(_carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && IdDeNombre(p.stem().string()) == p.stem().string())
            ids.push_back(p.stem().string());
        if (ids.size() == kMaxMisNiveles) break;
    }
    std::sort(ids.begin(), ids.end());
    std::vector<EntradaMisNiveles> v;
    for (const std::string& id : ids)
        if (auto a = Leer(id)) v.push_back({id, std::move(*a)});
    return v;
}

std::string MisNiveles::Guardar(const std::string& id, const ArchivoNivel& a) const {
    std::error_code ec;
    fs::create_directories(_carpeta, ec);
    if (ec) return "cannot make " + _carpeta.string() + ": " + ec.message();
    const engine::FileStatus s = engine::WriteFileAtomic(Ruta(id), TextoArchivoNivel(a));
    return s.Ok() ? "" : s.error;
}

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
    if (Existe(id) && !reemplazar)
        return {EstadoImportacion::YaExiste, id, "a level '" + id + "' is already in my levels; replace it?"};
    // A proof is only as good as its replay here: one that no longer wins is dropped, not trusted.
    if (a.prueba && !(comprobar && comprobar(a))) a.prueba.reset();
    if (std::string e = Guardar(id, a); !e.empty()) return {EstadoImportacion::Rechazado, id, e};
    if (a.prueba) return {EstadoImportacion::Importado, id, "imported '" + id + "', proven"};
    return {EstadoImportacion::ImportadoSinPrueba, id, "imported '" + id + "', not proven yet"};
}

}  // namespace editor
