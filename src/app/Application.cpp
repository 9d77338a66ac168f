#include "app/Application.h"

#include <array>
#include <cstdio>
#include <variant>

#include "app/PrintRecords.h"
#include "app/Script.h"
#include "content/ContentLoader.h"
#include "engine/Files.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "world/TipoPersonaje.h"

namespace app {
namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;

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

int RunHeadless(const Options& o) {
    engine::Loop& loop = engine::Loop::Get();
    while (!loop.QuitRequested() && !LimitReached(o)) loop.RunFrame(kHeadlessFrameTime);
    return 0;
}

// The sizes each game's records take from its content.
std::array<TamanosJuego, 2> TamanosDe(const content::ContentRegistry& registro) {
    std::array<TamanosJuego, 2> tamanos;
    for (int juego = 0; juego < 2; ++juego) {
        TamanosJuego& t = tamanos[static_cast<size_t>(juego)];
        t.progreso.personajes = Juego1::kTiposPersonaje;
        t.progreso.paseGratis = static_cast<int>(registro.PaseDeBatalla(juego).listaPaseDeBatallaGratis.size());
        const Juego1::MisionesSo& misiones = registro.Misiones(juego);
        t.progreso.misiones = Juego1::TamanosMisiones{static_cast<int>(misiones.listaMisionesSo.size()),
                                                      static_cast<int>(misiones.misionesRequisitos.size())};
        for (const auto& nivel : registro.LevelManager(juego).nivelesSo)
            t.coleccionablesPorNivel.push_back(static_cast<int>(nivel.posicionesObjectosExtras.size()));
    }
    return tamanos;
}

}  // namespace

int Run(const Options& o) {
    const auto contentDir = o.contentDir.empty() ? content::DefaultContentDir() : std::filesystem::path(o.contentDir);
    auto loaded = content::LoadContent(contentDir, content::DefaultAssetsDir(), {.comprobarSprites = false});
    if (auto* error = std::get_if<content::LoadError>(&loaded)) return Fail(error->Line());
    const content::ContentRegistry& registro = std::get<content::ContentRegistry>(loaded);

    if (o.level) {
        const int juego = o.game.value_or(1) - 1;
        const int niveles = static_cast<int>(registro.LevelManager(juego).nivelesSo.size());
        if (*o.level >= niveles)
            return Fail("--level " + std::to_string(*o.level) + ": game " + std::to_string(juego + 1) + " has " +
                        std::to_string(niveles) + " levels (0.." + std::to_string(niveles - 1) + ")");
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
    if (o.seed) engine::Random::Seed(*o.seed);
    engine::Tweens::Install();
    const int status = RunHeadless(o);
    engine::World::Get().Clear();
    return status;
}

}  // namespace app
