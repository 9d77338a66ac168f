/*
 * Runs the command-line jobs that check, prove and manage levels, and turns each outcome into a
 * printed line and an exit code. ComprobarNivel takes a level from a file or from the shipped
 * content, searches it with Buscar, whose shots are evaluated in worker processes, and can write
 * the solutions as scripts. OrdenMisNiveles proves, lists, exports or imports the levels in the
 * data folder, and an import can replay a stored proof through PruebaGana. The workers report
 * trouble through an error string, which has to be looked at before a search result is used.
 */
#include "app/ComprobarNivel.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/ErrorLine.h"
#include "economy/BandasScore.h"
#include "editor/ArchivoNivel.h"
#include "editor/Busqueda.h"
#include "editor/MisNiveles.h"
#include "engine/platform/Files.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using editor::Buscar;
using editor::ColaDeTiro;
using editor::ConTiempos;
using editor::EvaluarEnProcesos;
using editor::kTresEstrellas;
using editor::LineaResultado;
using editor::NivelObjetivo;
using editor::Opciones;
using editor::ParametrosBusqueda;
using editor::ResultadoBusqueda;
using editor::Trabajadores;

// Gives 2 for a job that could not be done, so callers can write `return Falla(...)`. Code 1 is
// for jobs that ran but ended without a proof, or met an existing level.
int Falla(const std::string& linea) {
    PrintError(linea);
    return 2;
}

// The link /proc/self/exe is Linux's path to the running program. Where it cannot be read the
// result is empty, and callers treat that as having no workers.
std::string Binario() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

// The two solutions as script files in `carpeta`, named from `base`; `titulo` names the level inside.
std::string EscribirSoluciones(const std::string& carpeta, const std::string& base, const std::string& titulo,
                               const ResultadoBusqueda& r) {
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (ec) return "--solutions: cannot make '" + carpeta + "'";
    const fs::path dir = carpeta;
    // A solution that was not found counts as success and writes nothing, so a search that found
    // only a win leaves one file. With base "juego1_005" the names are "juego1_005.txt" and
    // "juego1_005_tres_estrellas.txt".
    auto escribir = [&](const std::optional<editor::Secuencia>& s, bool robusta, const std::string& sufijo,
                        const std::string& que) -> std::string {
        if (!s) return "";
        const std::string comentario =
            titulo + ": " + que + "found by the search" + (robusta ? " (robust)" : "");
        const auto st = engine::WriteFileAtomic((dir / (base + sufijo)).string(),
                                                editor::ScriptDeSecuencia(*s, comentario));
        return st.Ok() ? "" : "--solutions: " + st.error;
    };
    if (std::string e = escribir(r.ganadora, r.ganadoraRobusta, ".txt", ""); !e.empty()) return e;
    return escribir(r.tresEstrellas, r.tresRobusta, "_tres_estrellas.txt", "three stars, ");
}

// Keeps angle, pull and tap but drops the shot times; ConTiempos puts times back, which lets
// PruebaGana compare the two.
Opciones SinTiempos(const editor::Secuencia& s) {
    Opciones o;
    for (const editor::Tiro& t : s) o.push_back({t.angulo, t.tiron, t.toque});
    return o;
}

// An empty result with `error` set means no search was run. The evaluator also gets `error`, so
// the caller must test it after the call, before reading the result.
ResultadoBusqueda BuscarEnArchivo(const Options& o, const editor::ArchivoNivel& a, const std::string& archivo,
                                  const std::vector<int>& cola, std::string& error) {
    const Trabajadores t = TrabajadoresDe(o);
    if (t.binario.empty()) {
        error = "cannot find the resortera executable for the search's workers";
        return {};
    }
    ParametrosBusqueda p;
    p.cola = cola;
    // The workers read the file again: an absolute path, whatever their working folder.
    return Buscar(EvaluarEnProcesos(t, {a.juego, 0, fs::absolute(archivo).string()}, error), p);
}

}  // namespace

Trabajadores TrabajadoresDe(const Options& o) {
    Trabajadores t;
    t.binario = Binario();
    t.contenido = o.contentDir.empty() ? "" : fs::absolute(o.contentDir).string();
    t.activos = o.assetsDir.empty() ? "" : fs::absolute(o.assetsDir).string();
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one
    // worker.
    t.cantidad = o.workers.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    // Without --honda-level the search plays with slingshot level 1, not with the saved upgrade.
    t.nivelHonda = o.hondaLevel.value_or(1);
    return t;
}

// True only if both stored sequences win again when replayed and the second also reaches the
// three-star score. A missing proof or executable gives false, not an error.
bool PruebaGana(const Options& o, const editor::ArchivoNivel& a, const std::string& archivo) {
    if (!a.prueba) return false;
    // Replayed as stored: a proof whose shots are not on the search's timetable is not one it made.
    if (ConTiempos(SinTiempos(a.prueba->ganadora)) != a.prueba->ganadora ||
        ConTiempos(SinTiempos(a.prueba->tresEstrellas)) != a.prueba->tresEstrellas)
        return false;
    Trabajadores t = TrabajadoresDe(o);
    if (t.binario.empty()) return false;
    // There are just two sequences to play, so --workers is overridden.
    t.cantidad = 2;
    std::string error;
    const auto r = EvaluarEnProcesos(t, {a.juego, 0, fs::absolute(archivo).string()}, error)(
        {SinTiempos(a.prueba->ganadora), SinTiempos(a.prueba->tresEstrellas)});
    // The size is tested before indexing. Results are read in the order the sequences were passed:
    // the win first, then the three stars.
    return r.size() == 2 && r[0].gano && r[1].gano && r[1].puntos >= kTresEstrellas;
}

// Tries prove, list and export in turn; what is left is taken as an import, so the caller must
// have made sure that one of the four was asked for.
int OrdenMisNiveles(const Options& o, const content::ContentRegistry& registro) {
    const editor::MisNiveles mis(engine::DataFolder(), registro);
    if (!o.proveLevel.empty()) {
        std::optional<editor::ArchivoNivel> a = mis.Leer(o.proveLevel);
        if (!a) return Falla("--prove-level: no level '" + o.proveLevel + "' in my levels");
        std::string error;
        const std::vector<int> cola = ColaDeTiro(a->record);
        const ResultadoBusqueda r = BuscarEnArchivo(o, *a, mis.Ruta(o.proveLevel), cola, error);
        // Leaving here, before the old proof is cleared and the level saved, keeps the stored
        // level as it was when the search could not run.
        if (!error.empty()) return Falla(error);
        // A finished search replaces the old proof even when it finds none: the level is then
        // saved without one and the exit code is 1.
        a->prueba.reset();
        if (r.Probado()) a->prueba = editor::Prueba{*r.ganadora, *r.tresEstrellas, r.puntosTres};
        if (const std::string e = mis.Guardar(o.proveLevel, *a); !e.empty())
            return Falla("--prove-level: " + e);
        std::printf("%s\n", LineaResultado(r, cola).c_str());
        return r.Probado() ? 0 : 1;
    }
    if (o.myLevels) {
        for (const editor::EntradaMisNiveles& e : mis.Listar()) {
            const nlohmann::json j = {{"id", e.id},
                                      {"name", e.archivo.nombre},
                                      {"game", e.archivo.juego},
                                      {"map", e.archivo.mapa},
                                      {"proven", e.archivo.prueba.has_value()},
                                      {"score", e.puntos},
                                      {"stars", e.puntos > 0 ? Juego1::BandasScore::Estrellas(e.puntos) : 0}};
            std::printf("%s\n", j.dump().c_str());
        }
        return 0;
    }
    if (!o.exportLevel.empty()) {
        if (const std::string e = mis.Exportar(o.exportLevel, o.exportTo); !e.empty())
            return Falla("--export-level: " + e);
        return 0;
    }
    // The callback replays the file named on the command line, not a copy in the data folder.
    const editor::ResultadoImportacion r =
        mis.Importar(o.importLevel, o.replace,
                     [&](const editor::ArchivoNivel& a) { return PruebaGana(o, a, o.importLevel); });
    switch (r.estado) {
        case editor::EstadoImportacion::Rechazado:
            return Falla(r.linea);
        case editor::EstadoImportacion::YaExiste:
            PrintError("--import-level: " + r.linea + " (--replace)");
            return 1;
        default:
            std::printf("%s\n", r.linea.c_str());
            return 0;
    }
}

int ComprobarNivel(const Options& o, const content::ContentRegistry& registro) {
    NivelObjetivo objetivo;
    std::vector<int> cola;
    std::string base, titulo;
    if (!o.checkLevel.empty()) {
        // The game passed in is 1 unless --game says otherwise; from here on the code uses the
        // game held in the result, a.juego.
        auto leido = editor::LeerArchivoNivel(o.checkLevel, registro, o.game.value_or(1));
        if (auto* e = std::get_if<content::LoadError>(&leido)) return Falla(e->Line());
        const editor::ArchivoNivel& a = std::get<editor::ArchivoNivel>(leido);
        objetivo.juego = a.juego;
        // The workers read it again: an absolute path, whatever their working folder.
        objetivo.archivo = fs::absolute(o.checkLevel).string();
        cola = ColaDeTiro(a.record);
        base = fs::path(o.checkLevel).stem().string();
        titulo = base;
    } else {
        objetivo.juego = o.game.value_or(1);
        // Dereferenced without a test: CheckCombinations refuses --solve without --level.
        objetivo.nivel = *o.level;
        // Games count from 1 and the registry from 0, so game 2 is LevelManager(1).
        const auto& niveles = registro.LevelManager(objetivo.juego - 1).nivelesSo;
        if (objetivo.nivel >= static_cast<int>(niveles.size()))
            return Falla("--level " + std::to_string(objetivo.nivel) + ": game " +
                         std::to_string(objetivo.juego) + " has " + std::to_string(niveles.size()) +
                         " levels");
        // Opened before it is indexed below, so a level that fails to open ends with its error
        // line.
        if (const auto e = niveles.Abrir(static_cast<std::size_t>(objetivo.nivel))) return Falla(*e);
        cola = ColaDeTiro(niveles[static_cast<std::size_t>(objetivo.nivel)]);
        char nombre[32];
        // The file name keeps the 0-based number and the title does not: game 1, level 5 gives
        // "juego1_005" and "1-6".
        std::snprintf(nombre, sizeof nombre, "juego%d_%03d", objetivo.juego, objetivo.nivel);
        base = nombre;
        // Levels are named 1-based, as the game shows them.
        titulo = std::to_string(objetivo.juego) + "-" + std::to_string(objetivo.nivel + 1);
    }

    const Trabajadores t = TrabajadoresDe(o);
    if (t.binario.empty()) return Falla("cannot find the resortera executable for the search's workers");
    std::string error;
    ParametrosBusqueda p;
    p.cola = cola;
    const ResultadoBusqueda r = Buscar(EvaluarEnProcesos(t, objetivo, error), p);
    if (!error.empty()) return Falla(error);
    // Runs even when the level is not proven, so a lone winning solution is still written.
    if (!o.solutionsDir.empty())
        if (const std::string e = EscribirSoluciones(o.solutionsDir, base, titulo, r); !e.empty())
            return Falla(e);
    std::printf("%s\n", LineaResultado(r, cola).c_str());
    return r.Probado() ? 0 : 1;
}

}  // namespace app
