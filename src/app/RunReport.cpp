/*
 * Collects what happens in a run from two sources: callbacks fired through EstadoPartida, and a
 * LateUpdate hook that samples the game scene. Frame opens an entry when the scene appears or the
 * level changes, and the callbacks add to the last entry or do nothing while there is none.
 * TiroIntentado must come before the launch or refusal it causes, because that callback completes
 * the shot left pending. A restart resets part of the entry rather than opening another. The JSON
 * is built from the entries on request, through AJson.
 */
#include "app/RunReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/IListener.h"
#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "engine/core/Asset.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/render/Display.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/UIManagerJuego.h"
#include "hud/HudColeccionables.h"
#include "hud/HudPoderes.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "world/Enemy.h"

namespace app {
namespace {

// The words become a refused shot's "reason" in the report. The empty string is left for a value
// outside the three cases.
const char* Motivo(Juego1::RechazoHonda r) {
    switch (r) {
        case Juego1::RechazoHonda::NoListo:
            return "notReady";
        case Juego1::RechazoHonda::FueraDelCono:
            return "outsideCone";
        case Juego1::RechazoHonda::Corto:
            return "tooShort";
    }
    return "";
}

}  // namespace

// The level flow's restart reaches the report as it reaches the game's data assets.
class RunReport::Reinicio : public engine::Asset, public EventosIListener::IListenerReset {
  public:
    explicit Reinicio(RunReport& report) : report_(report) {}
    void IReset() override { report_.NuevoIntento(); }

  private:
    RunReport& report_;
};

RunReport::RunReport(escenas::RecursosJuego& recursos)
    : recursos_(recursos), reinicio_(std::make_unique<Reinicio>(*this)) {}

RunReport::~RunReport() {
    // EstadoPartida is shared, so a report that was never installed must not clear callbacks it
    // did not set.
    if (!instalado_) return;
    Juego1::EstadoPartida::Actual().alLanzar = nullptr;
    Juego1::EstadoPartida::Actual().alUsarPoder = nullptr;
    Juego1::EstadoPartida::Actual().alMorir = nullptr;
    Juego1::EstadoPartida::Actual().alRecoger = nullptr;
    Juego1::EstadoPartida::Actual().alRechazar = nullptr;
}

void RunReport::Install() {
    instalado_ = true;
    recursos_.escenaJuego->eventos._eventosReset.Agregar(reinicio_.get());
    engine::Loop::Get().AddHook(engine::Stage::LateUpdate, [this] { Frame(); });
    Juego1::EstadoPartida::Actual().alLanzar = [this](const Juego1::Personaje& p, engine::Vec2 desde,
                                                      engine::Vec2 v) {
        Nivel* n = Actual();
        if (!n) return;
        // A scripted attempt still waiting is overwritten whole: its time becomes that of the
        // launch and its "notPicked" is cleared. A launch with no attempt waiting gets a new shot
        // of its own.
        Tiro* t = Pendiente();
        if (!t) t = &n->tiros.emplace_back();
        *t = {engine::Time::UnscaledTime(), true, "", p.tipoDePersonaje, desde, v};
        n->pendiente = false;
    };
    Juego1::EstadoPartida::Actual().alUsarPoder = [this](int indice) {
        if (Nivel* n = Actual()) n->poderes.push_back({engine::Time::UnscaledTime(), indice});
    };
    Juego1::EstadoPartida::Actual().alMorir = [this](const Juego1::Enemy&) {
        if (Nivel* n = Actual()) n->muertes.push_back(engine::Time::UnscaledTime());
    };
    Juego1::EstadoPartida::Actual().alRecoger = [this](int indice) {
        Nivel* n = Actual();
        if (!n) return;
        auto& c = n->coleccionables;
        // Keeps the indices sorted and free of duplicates: with 1 and 4 stored, picking up 3 gives
        // 1, 3, 4, and picking up 4 again changes nothing.
        const auto donde = std::lower_bound(c.begin(), c.end(), indice);
        if (donde == c.end() || *donde != indice) c.insert(donde, indice);
    };
    Juego1::EstadoPartida::Actual().alRechazar = [this](Juego1::RechazoHonda r) {
        Nivel* n = Actual();
        if (!n) return;
        // Unlike a launch, a refusal keeps the pending attempt's own time and replaces just the
        // reason. `lanzado` stays false in both branches.
        Tiro* t = Pendiente();
        if (!t) {
            t = &n->tiros.emplace_back();
            t->t = engine::Time::UnscaledTime();
        }
        t->motivo = Motivo(r);
        n->pendiente = false;
    };
}

// Adds the shot in its failed form, so it is already right if neither a launch nor a refusal
// follows. A second attempt made before an answer adds another shot, and the answer then goes to
// the newer one.
void RunReport::TiroIntentado() {
    Nivel* n = Actual();
    if (!n) return;
    // Until the pouch says otherwise, the press did not reach it.
    Tiro& t = n->tiros.emplace_back();
    t.t = engine::Time::UnscaledTime();
    t.motivo = "notPicked";
    n->pendiente = true;
}

// A restart keeps the entry and its history (shots, kills, powers); what the entry says of the outcome
// is the new attempt's.
void RunReport::NuevoIntento() {
    Nivel* n = Actual();
    if (!n) return;
    n->resultado = "playing";
    // Shots before this index belong to earlier attempts: after three shots it becomes 3, and a
    // win then needs a fourth.
    n->primerTiro = n->tiros.size();
    n->coleccionables.clear();
    // The lose panel may still be showing from the attempt just ended. Frame ignores it until it
    // has seen the panel hidden once; otherwise the new attempt would be marked lost at once.
    n->panelAnterior = true;
}

// The pointer lasts until niveles_ grows, so it is fetched again for each use and not stored.
RunReport::Nivel* RunReport::Actual() {
    return niveles_.empty() ? nullptr : &niveles_.back();
}

// While `pendiente` is set, the waiting attempt is the last element of `tiros`, since launches and
// refusals reuse it instead of appending. That is why back() is the right shot.
RunReport::Tiro* RunReport::Pendiente() {
    Nivel* n = Actual();
    return n && n->pendiente ? &n->tiros.back() : nullptr;
}

void RunReport::Frame() {
    const engine::World& world = engine::World::Get();
    // Logs a scene when the index changes, so menu, game, menu gives three names, while reloading
    // the same scene adds none. A negative index is skipped.
    if (world.ActiveSceneIndex() != escena_ && world.ActiveSceneIndex() >= 0) {
        escena_ = world.ActiveSceneIndex();
        escenas_.push_back(world.ActiveSceneName());
    }
    const bool enJuego =
        engine::World::Get().ActiveSceneIndex() == escenas::kJuego && Juego1::EstadoPartida::Actual().uI;
    if (!enJuego) {
        // Forgetting that the scene was up makes the next visit open a new entry, even for the
        // same level number.
        enJuego_ = false;
        return;
    }
    const int nivel = Juego1::EstadoPartida::Actual().nivel;
    Nivel* n = Actual();
    // A new entry whenever the game scene opens or moves on to another level (a restart keeps its entry).
    // Leaving resets the level number while the scene still shows: that is no new level, and the entry
    // keeps what it had.
    if (enJuego_ && n && n->nivel != nivel && !Juego1::EstadoJuegos::ModoEnJuego()) return;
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
    // With no pouch or camera present, the entry keeps the values sampled last.
    if (Juego1::EstadoPartida::Actual().honda) n->anchor = Juego1::EstadoPartida::Actual().honda->AnchorPos();
    if (const Juego1::Camara* c = Juego1::EstadoPartida::Actual().camara) {
        n->camaraX = c->X();
        n->camaraFov = c->Fov();
    }
    const Juego1::UIManagerJuego& ui = *Juego1::EstadoPartida::Actual().uI;
    const bool panelPerdiste = ui._menuPerdiste && ui._menuPerdiste->ActiveInHierarchy();
    if (!panelPerdiste) n->panelAnterior = false;
    // Once seen, the mark stays set in the entry after the panel is hidden.
    if (const engine::Text* r = ui.PartesArmadas().textoRecord; r && r->gameObject().ActiveInHierarchy())
        n->nuevoRecord = true;
    // Having no enemies is not enough: this attempt must hold a shot, launched or refused, so a
    // freshly opened or restarted level is not won by itself. The result leaves "playing" once per
    // attempt, and as this test comes before the lose test, a win stands if both hold in one
    // frame.
    if (n->resultado == "playing" && enemigos.SinEnemigos() && n->tiros.size() > n->primerTiro)
        n->resultado = "won";
    if (n->resultado == "playing" && panelPerdiste && !n->panelAnterior) n->resultado = "lost";
    // Recomputed on each sampled frame, so points added after the win can still raise the stars.
    n->estrellas = n->resultado == "won" ? Juego1::BandasScore::Estrellas(n->score) : 0;
}

nlohmann::json RunReport::AJson(const Nivel& n) {
    using json = nlohmann::json;
    json shots = json::array();
    for (const Tiro& t : n.tiros) {
        // A refused shot has no launch data, so its type, origin and velocity are left out rather
        // than written as zeros.
        if (!t.lanzado) {
            shots.push_back({{"t", t.t}, {"launched", false}, {"reason", t.motivo}});
            continue;
        }
        shots.push_back({{"t", t.t},
                         {"launched", true},
                         {"type", t.tipo},
                         {"from", {t.desde.x, t.desde.y}},
                         {"velocity", {t.velocidad.x, t.velocidad.y}}});
    }
    json powers = json::array();
    for (const Poder& p : n.poderes) powers.push_back({{"t", p.t}, {"index", p.indice}});
    return {{"level", n.nivel},
            {"result", n.resultado},
            {"score", n.score},
            {"stars", n.estrellas},
            {"newBest", n.nuevoRecord},
            {"enemiesLeft", n.enemigos},
            {"anchor", {n.anchor.x, n.anchor.y}},
            {"kills", n.muertes},
            {"shots", shots},
            {"powers", powers},
            {"collectibles", n.coleccionables},
            {"camera", {{"x", n.camaraX}, {"fov", n.camaraFov}}}};
}

const std::string& RunReport::Resultado() const {
    // Gives the returned reference something lasting to point to before the first entry exists.
    static const std::string kJugando = "playing";
    return niveles_.empty() ? kJugando : niveles_.back().resultado;
}

nlohmann::json RunReport::UltimoNivel() const {
    return niveles_.empty() ? nlohmann::json() : AJson(niveles_.back());
}

std::string RunReport::Write(const std::string& path) const {
    using json = nlohmann::json;
    json levels = json::array();
    for (const Nivel& n : niveles_) levels.push_back(AJson(n));
    // Stays null in the report when no wallet record is published.
    json wallet = nullptr;
    if (const Juego1::Datos1Juegos* d = Juego1::DatosSO::Datos1Juegos())
        wallet = {{"coins", d->Data1().Coins()}, {"diamonds", d->Data1().Diamantes()}};
    json missed = json::array();
    for (const Fallida& f : fallidas_) missed.push_back({{"t", f.t}, {"name", f.nombre}});
    // "scene": the build index of the scene up when the run ended.
    // "language": the texts' language when the run ended ("es", "en" or "xx-long").
    // "window": its size in window points (the frame's size headless) and whether it is full screen.
    int ancho = 0, alto = 0;
    engine::Display::WindowSize(ancho, alto);
    const json ventana = {{"size", {ancho, alto}}, {"fullScreen", engine::Display::FullScreen()}};
    // nlohmann::json sorts object keys, so the order written here is not the order in the file.
    const json report = {{"game", juego_},     {"levels", levels},
                         {"wallet", wallet},   {"scene", engine::World::Get().ActiveSceneIndex()},
                         {"scenes", escenas_}, {"missedPresses", missed},
                         {"window", ventana},  {"language", Juego1::textos::Idioma()}};
    const engine::FileStatus status = engine::WriteFileAtomic(path, report.dump(2) + "\n");
    return status.Ok() ? "" : status.error;
}

}  // namespace app
