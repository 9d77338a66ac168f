#include "app/ComprobarNivel.h"

#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/Busqueda.h"
#include "editor/ArchivoNivel.h"
#include "engine/platform/Files.h"

namespace app {
namespace {

namespace fs = std::filesystem;

int Falla(const std::string& linea) {
    std::fprintf(stderr, "resortera: %s\n", linea.c_str());
    return 2;
}

std::string Binario() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

// The two solutions as script files in `carpeta`, named from `base`.
std::string EscribirSoluciones(const std::string& carpeta, const std::string& base,
                               const ResultadoBusqueda& r) {
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (ec) return "--solutions: cannot make '" + carpeta + "'";
    const fs::path dir = carpeta;
    auto escribir = [&](const std::optional<editor::Secuencia>& s, bool robusta, const std::string& sufijo,
                        const std::string& que) -> std::string {
        if (!s) return "";
        const std::string comentario =
            base + ": " + que + "found by the search" + (robusta ? " (robust)" : "");
        const auto st = engine::WriteFileAtomic((dir / (base + sufijo)).string(),
                                                editor::ScriptDeSecuencia(*s, comentario));
        return st.Ok() ? "" : "--solutions: " + st.error;
    };
    if (std::string e = escribir(r.ganadora, r.ganadoraRobusta, ".txt", ""); !e.empty()) return e;
    return escribir(r.tresEstrellas, r.tresRobusta, "_tres_estrellas.txt", "three stars, ");
}

}  // namespace

int ComprobarNivel(const Options& o, const content::ContentRegistry& registro) {
    NivelObjetivo objetivo;
    std::vector<int> cola;
    std::string base;
    if (!o.checkLevel.empty()) {
        auto leido = editor::LeerArchivoNivel(o.checkLevel, registro, o.game.value_or(1));
        if (auto* e = std::get_if<content::LoadError>(&leido)) return Falla(e->Line());
        const editor::ArchivoNivel& a = std::get<editor::ArchivoNivel>(leido);
        objetivo.juego = a.juego;
        // The workers read it again: an absolute path, whatever their working folder.
        objetivo.archivo = fs::absolute(o.checkLevel).string();
        cola = ColaDeTiro(a.record);
        base = fs::path(o.checkLevel).stem().string();
    } else {
        objetivo.juego = o.game.value_or(1);
        objetivo.nivel = *o.level;
        const auto& niveles = registro.LevelManager(objetivo.juego - 1).nivelesSo;
        if (objetivo.nivel >= static_cast<int>(niveles.size()))
            return Falla("--level " + std::to_string(objetivo.nivel) + ": game " +
                         std::to_string(objetivo.juego) + " has " + std::to_string(niveles.size()) +
                         " levels");
        cola = ColaDeTiro(niveles[static_cast<std::size_t>(objetivo.nivel)]);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "juego%d_%03d", objetivo.juego, objetivo.nivel);
        base = nombre;
    }

    Trabajadores t;
    t.binario = Binario();
    if (t.binario.empty()) return Falla("cannot find the resortera executable for the search's workers");
    t.contenido = o.contentDir.empty() ? "" : fs::absolute(o.contentDir).string();
    t.cantidad = o.workers.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    t.nivelHonda = o.hondaLevel.value_or(1);
    std::string error;
    ParametrosBusqueda p;
    p.cola = cola;
    const ResultadoBusqueda r = Buscar(EvaluarEnProcesos(t, objetivo, error), p);
    if (!error.empty()) return Falla(error);
    if (!o.solutionsDir.empty())
        if (const std::string e = EscribirSoluciones(o.solutionsDir, base, r); !e.empty()) return Falla(e);
    std::printf("%s\n", LineaResultado(r, cola).c_str());
    return r.Probado() ? 0 : 1;
}

}  // namespace app
