#include "app/Application.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <variant>

#include "app/PrintRecords.h"
#include "app/RunReport.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "content/ContentLoader.h"
#include "core/SingletonManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"

namespace app {
namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;
constexpr float kMaxWindowFrameTime = 0.1f;

int Fail(const std::string& line) {
    std::fprintf(stderr, "resortera: %s\n", line.c_str());
    return 2;
}

// True once the run's frame or time limit is reached.
bool LimitReached(const Options& o) {
    if (o.frames && engine::Time::FrameCount() >= *o.frames) return true;
    if (o.seconds && engine::Time::UnscaledTime() + 1e-9 >= *o.seconds) return true;
    return false;
}

// Headless: fixed 1/60 s frames of game-loop time, as fast as the machine goes.
void RunHeadless(const Options& o) {
    engine::Loop& loop = engine::Loop::Get();
    while (!loop.QuitRequested() && !LimitReached(o)) loop.RunFrame(kHeadlessFrameTime);
}

// Windowed: real frame time (capped so a stall does not become a jump), events first, the frame-rate
// cap last.
void RunWindowed(const Options& o) {
    engine::Loop& loop = engine::Loop::Get();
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

// Opens the display and the audio device for this run; one line saying what failed otherwise.
std::string OpenPlatform(const Options& o) {
    const engine::Result<> opened = o.headless ? engine::Display::OpenHeadless(1920, 1080)
                                               : engine::Display::OpenWindow(engine::WindowSettings{});
    if (!opened) return "cannot open the display: " + opened.error + (o.headless ? "" : " (try --headless)");
    const engine::Result<> audio =
        engine::AudioSystem::Get().Open({.headless = o.headless, .captureFile = o.audioOut});
    if (!audio) return audio.error;
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::Renderer::Install();
    engine::Tweens::Install();
    engine::Physics::Install();
    if (!o.screenshotFile.empty()) engine::Renderer::CaptureAt(o.screenshotFile, *o.screenshotAt);
    return "";
}

// Ends the run: the scene goes, the capture is finished, the devices close. Returns the exit status.
int ClosePlatform(const Options& o) {
    int status = 0;
    engine::World::Get().Clear();
    if (const engine::Result<> closed = engine::AudioSystem::Get().Close(); !closed) {
        std::fprintf(stderr, "resortera: %s\n", closed.error.c_str());
        status = 1;
    }
    if (!o.screenshotFile.empty() && !engine::Renderer::CaptureSucceeded()) {
        std::fprintf(stderr, "resortera: --screenshot %s: %s\n", o.screenshotFile.c_str(),
                     engine::Renderer::CaptureTaken() ? "the PNG could not be written"
                                                      : "the run ended before --screenshot-at");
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
        if (!Juego1::Honda::honda) return std::nullopt;
        return Juego1::Honda::honda->AnchorPos();
    };
    o.personajeEnVuelo = [&recursos]() -> std::optional<engine::Vec2> {
        const Juego1::Personaje* p = recursos.escenaJuego->personajes.PersonajeLanzado();
        if (!p) return std::nullopt;
        return p->transform().Position().xy();
    };
    o.nombreBotonPoder = [](int n) { return "BotonPoder" + std::to_string(n); };
    return o;
}

}  // namespace

int Run(const Options& o) {
    const auto contentDir =
        o.contentDir.empty() ? content::DefaultContentDir() : std::filesystem::path(o.contentDir);
    auto loaded = content::LoadContent(contentDir, content::DefaultAssetsDir());
    if (auto* error = std::get_if<content::LoadError>(&loaded)) return Fail(error->Line());
    content::ContentRegistry& registro = std::get<content::ContentRegistry>(loaded);

    if (o.level) {
        const int juego = o.game.value_or(1) - 1;
        const int niveles = static_cast<int>(registro.LevelManager(juego).nivelesSo.size());
        if (*o.level >= niveles)
            return Fail("--level " + std::to_string(*o.level) + ": game " + std::to_string(juego + 1) +
                        " has " + std::to_string(niveles) + " levels (0.." + std::to_string(niveles - 1) +
                        ")");
    }

    std::vector<ScriptCommand> script;
    if (!o.scriptFile.empty()) {
        auto parsed = LoadScript(o.scriptFile);
        if (auto* error = std::get_if<ScriptError>(&parsed)) return Fail(error->message);
        script = std::move(std::get<std::vector<ScriptCommand>>(parsed));
    }

    if (o.printRecords) {
        const PrintRecordsResult r = PrintRecords(o.dataDir, TamanosDe(registro));
        if (!r.error.empty()) return Fail(r.error);
        std::fputs(r.json.c_str(), stdout);
        return 0;
    }

    const engine::FileStatus folder = engine::OpenDataFolder(o.dataDir);
    if (!folder.Ok()) return Fail(folder.error);
    std::string error;
    auto recursos = escenas::CrearRecursos(std::move(registro), contentDir.string(),
                                           content::DefaultAssetsDir().string(), error);
    if (!recursos) return Fail(error);

    if (o.seed) engine::Random::Seed(*o.seed);
    // Declared after the resources: the world (and all it points at) goes before the data assets do.
    engine::Engine context;
    if (error = OpenPlatform(o); !error.empty()) {
        engine::Display::Close();
        return Fail(error);
    }
    ScriptRunner runner(std::move(script), ObjetivosDelJuego(*recursos));
    if (!o.scriptFile.empty()) runner.Install();
    RunReport report(*recursos);
    if (!o.reportFile.empty()) report.Install();
    Juego1::SingletonManager::CargadoEditor();
    escenas::RegistrarEscenas(*recursos);
    engine::World::Get().LoadScene(escenas::kSeleccion);
    if (o.game) {
        // The boot's first frame starts the audio; then the choice is made as its button makes it.
        engine::Loop::Get().RunFrame(o.headless ? kHeadlessFrameTime : 0.f);
        escenas::ElegirDesdeLineaDeOrdenes(*o.game, o.level);
    }
    o.headless ? RunHeadless(o) : RunWindowed(o);
    int status = 0;
    if (!o.reportFile.empty())
        if (const std::string e = report.Write(o.reportFile); !e.empty()) {
            std::fprintf(stderr, "resortera: --report: %s\n", e.c_str());
            status = 1;
        }
    const int closed = ClosePlatform(o);
    return status ? status : closed;
}

}  // namespace app
