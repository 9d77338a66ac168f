#include "app/Application.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/Batch.h"
#include "app/BrowserLoop.h"
#include "app/ComprobarNivel.h"
#include "app/ErrorLine.h"
#include "app/PrintRecords.h"
#include "app/Reposo.h"
#include "app/RunReport.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StopSignal.h"
#include "audio/ConfiguracionSo.h"
#include "content/ContentLoader.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "economy/TransaccionGuardado.h"
#include "editor/ArchivoNivel.h"
#include "editor/MisNiveles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DataRoot.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RewardedAds.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/PoolPersonajeSO.h"
#include "scenes/EscenaEditor.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/SingletonManager.h"
#include "world/Enemy.h"
#include "world/LevelManagerSO.h"

namespace app {
namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;
constexpr float kMaxWindowFrameTime = 0.1f;
// A headless run with no end of its own stops here at the latest (game-loop seconds).
constexpr double kTopeSinFin = 600.0;

int Fail(const std::string& line) {
    PrintError(line);
    return 2;
}

// True once the run's frame or time limit is reached, or a signal asked it to stop.
bool LimitReached(const Options& o) {
    if (StopSignal()) return true;
    if (o.frames && engine::Time::FrameCount() >= *o.frames) return true;
    if (o.seconds && engine::Time::UnscaledTime() + 1e-9 >= *o.seconds) return true;
    return false;
}

// Windowed: real frame time (capped so a stall does not become a jump), events first, the frame-rate
// cap last.
void RunWindowed(const Options& o) {
    engine::Loop& loop = engine::Loop::Get();
#ifdef __EMSCRIPTEN__
    RunInBrowser(
        [&loop](float dt) {
            engine::Display::PumpEvents();
            loop.RunFrame(dt);
        },
        kMaxWindowFrameTime);
#endif
    auto previous = std::chrono::steady_clock::now();
    while (!loop.QuitRequested() && !LimitReached(o)) {
        engine::Display::PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - previous).count(), kMaxWindowFrameTime);
        previous = now;
        loop.RunFrame(dt);
        engine::Display::Throttle();
    }
}

// The loop's hooks of a run, in the order every run adds them.
void InstalarMotor(const Options& o) {
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::Renderer::Install();
    engine::Tweens::Install();
    engine::Physics::Install();
    // The advert stand-in's loads and shows run on real time, like an SDK's.
    engine::Loop::Get().AddHook(engine::Stage::LateUpdate,
                                [] { engine::RewardedAds::Get().Tick(engine::Time::UnscaledDeltaTime()); });
    if (!o.screenshotFile.empty()) engine::Renderer::CaptureAt(o.screenshotFile, *o.screenshotAt);
}

// Opens the display and the audio device for this run; one line saying what failed otherwise.
std::string OpenPlatform(const Options& o) {
    const engine::Result<> opened = o.headless ? engine::Display::OpenHeadless(o.width, o.height)
                                               : engine::Display::OpenWindow(Juego1::Ventana::Ajustes(
                                                     o.windowWidth, o.windowHeight, o.fullScreen));
    if (!opened)
        return "cannot open the display: " + opened.error +
               (o.headless ? "" : "; use --headless, or run the window under xvfb-run");
    if (o.headless) engine::Renderer::DrawOnlyScheduledCaptures();  // --screenshot, or nothing at all
    // Headless runs mix sound only to capture it: without --audio-out no output is opened at all.
    if (!o.headless || !o.audioOut.empty()) {
        const engine::Result<> audio =
            engine::AudioSystem::Get().Open({.headless = o.headless,
                                             .captureFile = o.audioOut,
                                             .masterGain = Juego1::AudioManagerSO::kGananciaMaestra});
        if (!audio) return audio.error;
        if (!o.headless && engine::AudioSystem::Get().Output() != engine::AudioOutput::Device)
            PrintError("no sound device: playing without sound");
    }
    InstalarMotor(o);
    (void)Juego1::Ventana::Recordar();  // for the whole run
    return "";
}

// Ends the run: the scene goes, the capture is finished, the devices close. Returns the exit status.
int ClosePlatform(const Options& o) {
    int status = 0;
    engine::World::Get().Clear();
    if (const engine::Result<> closed = engine::AudioSystem::Get().Close(); !closed) {
        PrintError(closed.error);
        status = 1;
    }
    if (!o.screenshotFile.empty() && !engine::Renderer::CaptureSucceeded()) {
        PrintError("--screenshot " + o.screenshotFile + ": " +
                   (engine::Renderer::CaptureTaken() ? "the PNG could not be written"
                                                     : "the run ended before --screenshot-at"));
        status = 1;
    }
    engine::Display::Close();
    return status;
}

// The sizes each game's records take from its content.
std::array<TamanosJuego, 2> TamanosDe(const content::ContentRegistry& registro) {
    std::array<TamanosJuego, 2> tamanos;
    for (int juego = 0; juego < 2; ++juego)
        tamanos[static_cast<size_t>(juego)] = {escenas::TamanosProgresoDe(registro, juego),
                                               escenas::ColeccionablesPorNivel(registro.LevelManager(juego))};
    return tamanos;
}

// Where the script's gestures aim in the game scene.
ObjetivosScript ObjetivosDelJuego(escenas::RecursosJuego& recursos) {
    ObjetivosScript o;
    o.anchor = []() -> std::optional<engine::Vec2> {
        if (!Juego1::EstadoPartida::Actual().honda) return std::nullopt;
        return Juego1::EstadoPartida::Actual().honda->AnchorPos();
    };
    o.personajeEnVuelo = [&recursos]() -> std::optional<engine::Vec2> {
        const Juego1::Personaje* p = recursos.escenaJuego->personajes.PersonajeLanzado();
        if (!p) return std::nullopt;
        return p->transform().Position().xy();
    };
    o.nombreBotonPoder = [](int n) { return "BotonPoder" + std::to_string(n); };
    o.colocar = escenas::ColocarEnEditor;
    return o;
}

// Opens the scenes as a run starts: the boot and selection scene, then the command line's choice as
// its buttons make it.
void Arrancar(escenas::RecursosJuego& recursos, std::optional<int> juego, std::optional<int> nivel,
              float primerFrame) {
    Juego1::SingletonManager::CargadoEditor();
    escenas::RegistrarEscenas(recursos);
    engine::World::Get().LoadScene(escenas::kSeleccion);
    if (juego) {
        // The boot's first frame starts the audio; then the choice is made as its button makes it.
        engine::Loop::Get().RunFrame(primerFrame);
        escenas::ElegirDesdeLineaDeOrdenes(*juego, nivel);
    }
}

// Back to the state of a process that has loaded its content and opened its platform, and no more:
// no object, no hook, clocks at 0, the default or given seed, the game's static state as at start and
// the game scene's data assets new. A batch job that follows plays exactly as a run of its own.
void NuevaCorrida(const Options& o, escenas::RecursosJuego& recursos,
                  std::optional<unsigned long long> seed) {
    engine::World::Get().Clear();
    engine::Loop::Get().Reset();
    engine::Time::Reset();
    engine::Tweens::Clear();
    engine::Input::Reset();
    engine::Physics::Reset();
    engine::Random::Seed(seed.value_or(engine::Random::kDefaultSeed));
    recursos.partida.Reset();
    recursos.escenaJuego = escenas::CrearActivosEscenaJuego(recursos);
    InstalarMotor(o);
}

// The whole game at rest: the world as batch mode's early stop sees it, no routine of the game still
// waiting to act (the lose panel's wait, the win's buttons), no scene change on its way and input on
// (a screen's transition switches it off until the next screen is up).
bool JuegoEnReposo(const escenas::RecursosJuego& recursos) {
    return EnReposo(recursos.escenaJuego->personajes) &&
           engine::RoutineScheduler::Get().RunningCount() == 0 && !engine::World::Get().SceneLoadPending() &&
           engine::EventSystem::Current();
}

// Headless: fixed 1/60 s frames of game-loop time, as fast as the machine goes. Without --seconds or
// --frames the run ends once its script has been played and the game is at rest. A run that never gets
// there stops at kTopeSinFin, saying so.
void RunHeadless(const Options& o, const escenas::RecursosJuego& recursos, const ScriptRunner& runner) {
    engine::Loop& loop = engine::Loop::Get();
    const bool sinFin = !o.seconds && !o.frames;
    while (!loop.QuitRequested() && !LimitReached(o)) {
        loop.RunFrame(kHeadlessFrameTime);
        if (!sinFin) continue;
        if (runner.Terminado() && JuegoEnReposo(recursos)) return;
        if (engine::Time::UnscaledTime() + 1e-9 >= kTopeSinFin) {
            PrintError(
                "the game did not come to rest in 600 s of game-loop time: stopped there (end a run "
                "with quit, --seconds or --frames)");
            return;
        }
    }
}

// Plays every job of the batch, each as a run of its own, and writes one result line per job.
int RunBatch(const Options& o, escenas::RecursosJuego& recursos, const std::vector<Trabajo>& trabajos,
             const std::map<std::string, editor::ArchivoNivel>& archivos) {
    std::string lineas;
    for (size_t i = 0; i < trabajos.size() && !StopSignal(); ++i) {
        const Trabajo& t = trabajos[i];
        NuevaCorrida(o, recursos, t.semilla ? t.semilla : o.seed);
        const std::uint64_t semilla = engine::Random::CurrentSeed();  // what the job plays with
        int nivel = t.nivel;
        if (!t.archivoNivel.empty()) {
            const editor::ArchivoNivel& a = archivos.at(t.archivoNivel);
            nivel = editor::PonerNivelPropio(recursos.contenido.LevelManager(a.juego - 1), a.juego, a.record,
                                             a.mapa);
        }
        Juego1::EstadoPartida::Actual().nivelHondaFijo = t.nivelHonda.value_or(o.hondaLevel.value_or(0));
        RunReport report(recursos);
        ObjetivosScript objetivos = ObjetivosDelJuego(recursos);
        objetivos.alTirar = [&report] { report.TiroIntentado(); };
        objetivos.presionFallida = [&report](double t, const std::string& nombre) {
            report.PresionFallida(t, nombre);
        };
        ScriptRunner runner(t.comandos, std::move(objetivos));
        runner.Install();
        report.Install();
        Arrancar(recursos, t.juego, nivel, kHeadlessFrameTime);

        Options limite;
        limite.seconds = t.segundos;
        engine::Loop& loop = engine::Loop::Get();
        std::string fin = "time";
        double reposo = -1;  // when everything came to rest for good; < 0 while something moves
        while (!loop.QuitRequested() && !LimitReached(limite)) {
            loop.RunFrame(kHeadlessFrameTime);
            const bool quieto = runner.Terminado() && EnReposo(recursos.escenaJuego->personajes);
            if (!quieto) reposo = -1;
            if (quieto && reposo < 0) reposo = engine::Time::UnscaledTime();
            if (!t.temprano) continue;
            if (report.Resultado() != "playing") {
                fin = report.Resultado();
                break;
            }
            if (quieto) {
                fin = "settled";
                break;
            }
        }
        if (!recursos.nivelIlegible.empty()) return Fail(recursos.nivelIlegible);
        if (fin == "time" && report.Resultado() != "playing") fin = report.Resultado();
        nlohmann::json r = report.UltimoNivel();
        if (r.is_null()) r = nlohmann::json::object();
        r["job"] = i;
        r["game"] = t.juego;
        r["end"] = fin;
        r["endedAt"] = engine::Time::UnscaledTime();
        r["frames"] = engine::Time::FrameCount();
        r["settledAt"] = reposo >= 0 ? nlohmann::json(reposo) : nlohmann::json();
        r["seed"] = semilla;
        if (!StopSignal()) lineas += r.dump() + "\n";  // a job cut short by a signal has no result
    }  // the report goes with its job, and its listeners with it: none hears the next job's events
    const engine::FileStatus status = engine::WriteFileAtomic(o.resultsFile, lineas);
    if (status.Ok()) return 0;
    PrintError("--results: " + status.error);
    return 1;
}

// The line for a run that has neither found the shipped data nor been given both folders.
std::string DataNotFound(const Options& o) {
    const std::string pass = o.contentDir.empty() && o.assetsDir.empty()
                                 ? "--content-dir DIR and --assets-dir DIR"
                             : o.contentDir.empty() ? "--content-dir DIR"
                                                    : "--assets-dir DIR";
    return std::string("cannot find the game's data: no ") + content::kDataRootMarker + " in " +
           engine::DataRootPlaces("resortera") + "; install the game, or pass " + pass +
           " (the content/ and assets/ folders of the source tree)";
}

// The run's inputs read before anything opens: level files (of batch jobs, of --play-level) once each,
// against the content, the batch jobs and the script.
struct Entradas {
    std::map<std::string, editor::ArchivoNivel> archivos;
    std::vector<Trabajo> trabajos;
    std::vector<ScriptCommand> script;
};

// The error line, or "" when --level is one of the game's levels (or not given).
std::string ComprobarNivelPedido(const Options& o, const content::ContentRegistry& registro) {
    if (!o.level) return "";
    const int juego = o.game.value_or(1) - 1;
    const Juego1::ListaNiveles& lista = registro.LevelManager(juego).nivelesSo;
    const int niveles = static_cast<int>(lista.size());
    if (*o.level < niveles) return lista.Abrir(static_cast<std::size_t>(*o.level)).value_or("");
    return "--level " + std::to_string(*o.level) + ": game " + std::to_string(juego + 1) + " has " +
           std::to_string(niveles) + " levels (0.." + std::to_string(niveles - 1) + ")";
}

// The error line, or "" with `e` filled.
std::string LeerEntradas(const Options& o, const content::ContentRegistry& registro, Entradas& e) {
    auto leerArchivo = [&](const std::string& ruta, int juego) -> std::string {
        if (e.archivos.count(ruta)) return "";
        auto leido = editor::LeerArchivoNivel(ruta, registro, juego);
        if (auto* error = std::get_if<content::LoadError>(&leido)) return error->Line();
        e.archivos.emplace(ruta, std::move(std::get<editor::ArchivoNivel>(leido)));
        return "";
    };
    if (!o.playLevel.empty())
        if (std::string error = leerArchivo(o.playLevel, o.game.value_or(1)); !error.empty()) return error;

    if (!o.batchFile.empty()) {
        auto parsed = LoadJobs(o.batchFile);
        if (auto* error = std::get_if<ErrorTrabajos>(&parsed)) return error->message;
        e.trabajos = std::move(std::get<std::vector<Trabajo>>(parsed));
        for (size_t i = 0; i < e.trabajos.size(); ++i) {
            Trabajo& t = e.trabajos[i];
            if (!t.archivoNivel.empty()) {
                if (const std::string error = leerArchivo(t.archivoNivel, t.juego); !error.empty())
                    return "--batch: job " + std::to_string(i + 1) + ": " + error;
                t.juego = e.archivos.at(t.archivoNivel).juego;
                continue;
            }
            const Juego1::ListaNiveles& lista = registro.LevelManager(t.juego - 1).nivelesSo;
            const int niveles = static_cast<int>(lista.size());
            if (t.nivel >= niveles)
                return "--batch: job " + std::to_string(i + 1) + ": game " + std::to_string(t.juego) +
                       " has " + std::to_string(niveles) + " levels";
            if (const auto error = lista.Abrir(static_cast<std::size_t>(t.nivel)))
                return "--batch: job " + std::to_string(i + 1) + ": " + *error;
        }
    }

    if (!o.scriptFile.empty()) {
        auto parsed = LoadScript(o.scriptFile);
        if (auto* error = std::get_if<ScriptError>(&parsed)) return error->message;
        e.script = std::move(std::get<std::vector<ScriptCommand>>(parsed));
    }
    return "";
}

// One level played, windowed or headless, from the menus or straight into a level; the exit status.
int Jugar(const Options& o, escenas::RecursosJuego& recursos, Entradas& e) {
    Juego1::EstadoPartida::Actual().nivelHondaFijo = o.hondaLevel.value_or(0);
    RunReport report(recursos);
    ObjetivosScript objetivos = ObjetivosDelJuego(recursos);
    objetivos.alTirar = [&report] { report.TiroIntentado(); };
    objetivos.presionFallida = [&report](double t, const std::string& nombre) {
        report.PresionFallida(t, nombre);
    };
    ScriptRunner runner(std::move(e.script), std::move(objetivos));
    if (!o.scriptFile.empty()) runner.Install();
    if (!o.reportFile.empty()) report.Install();
    std::optional<int> juego = o.game, nivel = o.level;
    if (!o.playLevel.empty()) {
        const editor::ArchivoNivel& a = e.archivos.at(o.playLevel);
        juego = a.juego;
        nivel =
            editor::PonerNivelPropio(recursos.contenido.LevelManager(a.juego - 1), a.juego, a.record, a.mapa);
        Juego1::EstadoPartida::Actual().idNivelPropio =
            editor::IdEnMisNiveles(o.playLevel, engine::DataFolder());
    }
    Arrancar(recursos, juego, nivel, o.headless ? kHeadlessFrameTime : 0.f);
    CatchStopSignals();
    o.headless ? RunHeadless(o, recursos, runner) : RunWindowed(o);
    int status = 0;
    if (!recursos.nivelIlegible.empty()) status = Fail(recursos.nivelIlegible);
    // The player was told on screen; the exit status tells whoever started the game.
    if (Juego1::TransaccionGuardado::UltimoFallo()) {
        std::fprintf(stderr, "resortera: the last save of this run failed; its change was not kept\n");
        status = 1;
    }
    if (!o.reportFile.empty())
        if (const std::string error = report.Write(o.reportFile); !error.empty()) {
            PrintError("--report: " + error);
            status = 1;
        }
    const int closed = ClosePlatform(o);
    if (StopSignal()) return 128 + StopSignal();
    return status ? status : closed;
}

}  // namespace

int Run(const Options& o) {
    if ((o.contentDir.empty() || o.assetsDir.empty()) && content::DataRoot().empty())
        return Fail(DataNotFound(o));
    if (!o.assetsDir.empty()) content::OverrideAssetsDir(o.assetsDir);
    const auto contentDir =
        o.contentDir.empty() ? content::DefaultContentDir() : std::filesystem::path(o.contentDir);
    // Levels are read as they are played: a start reads their summaries only.
    auto loaded = content::LoadContent(contentDir, content::DefaultAssetsDir(), {true, true});
    if (auto* error = std::get_if<content::LoadError>(&loaded)) return Fail(error->Line());
    content::ContentRegistry& registro = std::get<content::ContentRegistry>(loaded);
    Juego1::textos::Instalar(registro.TextosEspanol(), registro.TextosIngles());
    if (const std::string e = ComprobarNivelPedido(o, registro); !e.empty()) return Fail(e);

    if (!o.checkLevel.empty() || o.solve) return ComprobarNivel(o, registro);
    Entradas entradas;
    if (const std::string e = LeerEntradas(o, registro, entradas); !e.empty()) return Fail(e);

    if (o.printRecords) {
        const PrintRecordsResult r = PrintRecords(o.dataDir, TamanosDe(registro));
        if (!r.error.empty()) return Fail(r.error);
        std::fputs(r.json.c_str(), stdout);
        return 0;
    }

    const engine::FileStatus folder = engine::OpenDataFolder(o.dataDir);
    if (!folder.Ok()) return Fail(folder.error);
    const int idiomaGuardado = engine::Preferences::Shared().GetInt(Juego1::textos::kPreferencia, 0);
    Juego1::textos::PonerIdioma(!o.language.empty()
                                    ? o.language
                                    : Juego1::textos::Inicial(Juego1::textos::DePreferencia(idiomaGuardado)));
    if (!o.importLevel.empty() || !o.exportLevel.empty() || !o.proveLevel.empty() || o.myLevels)
        return OrdenMisNiveles(o, registro);
    std::string error;
    auto recursos = escenas::CrearRecursos(std::move(registro), contentDir.string(),
                                           content::DefaultAssetsDir().string(), error);
    if (!recursos) return Fail(error);
    recursos->trabajadores = TrabajadoresDe(o);

    if (o.seed) engine::Random::Seed(*o.seed);
    // Declared after the resources: the world (and all it points at) goes before the data assets do.
    engine::Engine context;
    if (error = OpenPlatform(o); !error.empty()) {
        (void)engine::AudioSystem::Get()
            .Close();  // a device left open has the audio library complain at exit
        engine::Display::Close();
        return Fail(error);
    }
    if (!o.batchFile.empty()) {
        // Batch jobs are evaluations, each as a run of its own from the records on disk: they save nothing.
        Juego1::TransaccionGuardado::SoloEnMemoria(true);
        CatchStopSignals();
        const int status = RunBatch(o, *recursos, entradas.trabajos, entradas.archivos);
        const int closed = ClosePlatform(o);
        if (StopSignal()) return 128 + StopSignal();
        return status ? status : closed;
    }
    return Jugar(o, *recursos, entradas);
}

}  // namespace app
