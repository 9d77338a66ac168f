#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include "core/TipoDeJuego.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/UIManagerJuego.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"

namespace app {

void RunReport::Install() {
    engine::Loop::Get().AddHook(engine::Stage::LateUpdate, [this] { Frame(); });
    Juego1::Personaje::alLanzar = [this](const Juego1::Personaje& p, engine::Vec2 desde, engine::Vec2 v) {
        if (Nivel* n = Actual())
            n->tiros.push_back({engine::Time::UnscaledTime(), p.tipoDePersonaje, desde, v});
    };
}

RunReport::Nivel* RunReport::Actual() {
    return niveles_.empty() ? nullptr : &niveles_.back();
}

void RunReport::Frame() {
    const engine::World& world = engine::World::Get();
    if (world.ActiveSceneIndex() != escena_ && world.ActiveSceneIndex() >= 0) {
        escena_ = world.ActiveSceneIndex();
        escenas_.push_back(world.ActiveSceneName());
    }
    const bool enJuego =
        engine::World::Get().ActiveSceneIndex() == escenas::kJuego && Juego1::UIManagerJuego::uI;
    if (!enJuego) {
        enJuego_ = false;
        return;
    }
    const int nivel = Juego1::LevelManagerSO::nivel;
    Nivel* n = Actual();
    // A new entry whenever the game scene opens or moves to another level (a restart keeps its entry).
    if (!enJuego_ || !n || n->nivel != nivel) {
        niveles_.push_back({});
        n = &niveles_.back();
        n->nivel = nivel;
        juego_ = Juego1::TipoDeJuego::TipoDeJuegoIndex() + 1;
    }
    enJuego_ = true;
    const Juego1::PoolEnemigosSO& enemigos = recursos_.escenaJuego->enemigos;
    n->enemigos = enemigos.EnemigosVivos();
    n->score = Juego1::ScoreSO::Score();
    if (Juego1::Honda::honda) n->anchor = Juego1::Honda::honda->AnchorPos();
    const Juego1::UIManagerJuego& ui = *Juego1::UIManagerJuego::uI;
    if (n->resultado == "playing" && enemigos.SinEnemigos() && !n->tiros.empty()) n->resultado = "won";
    if (n->resultado == "playing" && ui._menuPerdiste && ui._menuPerdiste->ActiveInHierarchy())
        n->resultado = "lost";
    n->estrellas = n->resultado == "won" ? Juego1::BandasScore::Estrellas(n->score) : 0;
}

std::string RunReport::Write(const std::string& path) const {
    using json = nlohmann::json;
    json levels = json::array();
    for (const Nivel& n : niveles_) {
        json shots = json::array();
        for (const Tiro& t : n.tiros)
            shots.push_back({{"t", t.t},
                             {"type", t.tipo},
                             {"from", {t.desde.x, t.desde.y}},
                             {"velocity", {t.velocidad.x, t.velocidad.y}}});
        levels.push_back({{"level", n.nivel},
                          {"result", n.resultado},
                          {"score", n.score},
                          {"stars", n.estrellas},
                          {"enemiesLeft", n.enemigos},
                          {"anchor", {n.anchor.x, n.anchor.y}},
                          {"shots", shots},
                          {"collectibles", json::array()}});
    }
    json wallet = nullptr;
    if (const Juego1::Datos1Juegos* d = Juego1::DatosSO::Datos1Juegos())
        wallet = {{"coins", d->Data1().Coins()}, {"diamonds", d->Data1().Diamantes()}};
    json missed = json::array();
    for (const Fallida& f : fallidas_) missed.push_back({{"t", f.t}, {"name", f.nombre}});
    const json report = {{"game", juego_},
                         {"levels", levels},
                         {"wallet", wallet},
                         {"scenes", escenas_},
                         {"missedPresses", missed}};
    const engine::FileStatus status = engine::WriteFileAtomic(path, report.dump(2) + "\n");
    return status.Ok() ? "" : status.error;
}

}  // namespace app
